/*
 * Names the widgets of the race screen and passes its fixed step on as a signal. It holds no logic
 * of its own; MedalRaceModule fills the widgets and listens to the signal.
 */
#pragma once

#include "live/race/BadgeItemCtrl.h"
#include "live/race/MedalRewardItemCtrl.h"
#include "live/race/TicketTip.h"
#include "ui/SpanObjTool.h"
#include "ui/UIPanel.h"

class MedalRaceView : public UIPanel {
 public:
  WIDGET(Button, ThisBtn);
  WIDGET(Button, CloseBtn);
  WIDGET(Button, HelpBtn);
  WIDGET(Button, GoBtn);
  WIDGET(Button, HonorBtn);
  WIDGET(Node, RedPoint);
  /* The point that the medal flight passes on its way to HonorBtn. */
  WIDGET(Node, CtrlPoint);

  WIDGET(Button, LeagueImage);
  WIDGET(Image, LeagueBadge);
  WIDGET(Text, LeagueName);
  WIDGET(Animator, UpLeagueAni);
  WIDGET(Node, UpLeagueMask);

  WIDGET(Image, TopBg);
  WIDGET(Image, BadgeImage);
  WIDGET(Text, NowShowBadgeCount);
  WIDGET(Image, Slider);
  WIDGETS(MedalRewardItemCtrl, ReWardItemList);
  WIDGET(Animator, GetScoreAni);
  WIDGET(Image, GetScoreType);
  WIDGET(Text, ShowGetScoreNum);

  WIDGET(Node, MedalTitle);
  WIDGET(Node, CommboTitle);
  WIDGET(Text, ShowLasttime);
  WIDGET(Node, ClockImage);
  WIDGET(Node, TimeResult);

  WIDGET(Node, ListArea);
  WIDGET(Node, ShowListCanvasGroup);
  WIDGET(ScrollView, ItemParent);
  /* The leading :: reaches the type, because the member of the same name hides it inside the
     class. */
  WIDGET(::SpanObjTool, SpanObjTool);
  WIDGET(BadgeItemCtrl, nowshouitem);
  WIDGET(Node, Loading);
  WIDGET(Node, NotInRank);
  WIDGET(Node, WaitNextActivity);
  WIDGET(Text, ShowNextAcvitityMsg);
  WIDGET(Text, ShowNextActivityTime);

  WIDGET(Button, SpinBtn);
  WIDGET(Text, ShowTicketNum);
  WIDGET(Node, SpinCanUse);
  WIDGET(TicketTip, ShowMsgbg);

  /* Raised on each fixed step; MedalRaceModule::OnLoaded connects Updata to it. */
  Signal<> Stepped;

 private:
  void OnFixedStep() override { Stepped.Invoke(); }
};
