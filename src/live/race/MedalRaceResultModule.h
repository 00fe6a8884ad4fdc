/*
 * Declares the race's pop-up and its view, which holds the widgets of all its pages at once.
 * OnOpen switches the page panels by the parameter, so one prefab serves each page.
 */
#pragma once

#include "live/race/RaceResult.h"
#include "ui/ScreenModule.h"

class MedalRaceResultView : public UIPanel {
 public:
  WIDGET(Button, Close);
  WIDGET(Node, MedalTitle);
  WIDGET(Node, ComboTitle);
  WIDGET(Node, LegausTitle);
  WIDGET(Image, TypeImage);
  WIDGET(Image, TypeImage1);
  WIDGET(Node, GoldPanel);
  WIDGET(Text, CashText);

  // The invitation and the lock notice share this panel; the label and action of GoBtn are set by
  // the page.
  WIDGET(Node, CanJoinRace);
  WIDGET(Node, MedalImage);
  WIDGET(Node, ComboImage);
  WIDGET(Text, ShowMsgText);
  WIDGET(Text, ShowTimeText);
  WIDGET(Button, GoBtn);
  WIDGET(Text, GoBtnShowText);

  WIDGET(Node, RaceReard);
  WIDGET(Text, ShowRankText);
  WIDGET(Image, RewardMedalImage);
  WIDGET(Image, RewardComboImage);
  WIDGET(Text, RewardCash);
  WIDGET(Node, MedalGroup);
  WIDGET(Image, GetMedalImage);
  WIDGET(Text, ShowGetCardNum);
  WIDGET(Button, CollectBtn);

  WIDGET(Node, LegausPanel);
  WIDGET(Image, LegausImage);
  WIDGET(Text, TsLegaus);
  WIDGET(Button, OkBtn);
};

// The race's pop-up. Its Rewards page pays the season's rewards as it opens.
class MedalRaceResultModule : public ScreenModule<MedalRaceResultView> {
 public:
  // As StartModule's parameter.
  enum Page { Invitation = 1, LockNotice, Rewards, LeagueChange };

  MedalRaceResultModule() : ScreenModule("UI/MedalRaceResult") {}

  // Applies the season's league move, once, and answers it.
  static int SetLeagueData();

 private:
  void OnOpen() override;
  void InitTitles();
  void InitJoin();
  void InitLock();
  void InitReward();
  void InitLeague();
  void Collect();
  void GoOnToRewards();

  // Filled by InitReward when it pays, and kept for Collect, which needs the medal and the cards.
  RaceResult result_;
};
