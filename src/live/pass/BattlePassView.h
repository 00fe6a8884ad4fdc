/*
 * Binds the pass screen's widgets for BattlePassModule, which fills them and handles their clicks.
 * Showing the panel makes the module lay it out.
 */
#pragma once

#include "ui/SpanObjTool.h"
#include "ui/UIPanel.h"

class BattlePassView : public UIPanel {
 public:
  void ShowUI() override;

  WIDGET(Image, BattlePassBg);
  WIDGET(Text, SeasonName);
  WIDGET(Button, BackBtn);
  WIDGET(Button, DescBtn);
  WIDGET(Image, GoldCashImage);
  WIDGET(Text, ShowNowCashText);
  WIDGET(Button, BuyGoldenTicketBtn);
  WIDGET(Node, BuyOverTicket);

  WIDGET(Node, LastTimeClock);
  WIDGET(Text, ShowRaceLasttime);
  WIDGET(Node, ResultText);

  WIDGET(Node, LevelBadgeImage);
  WIDGET(Node, BadgeEndEffect);
  WIDGET(engine::Slider, NowLevelSlider);
  WIDGET(Text, NowProgressText);
  WIDGET(Text, NowLevel);
  // In place of the stage's number once every stage is paid for.
  WIDGET(Node, KeyPanel);

  WIDGET(Node, DoublePanel);
  WIDGET(Image, DoubleIcon);
  WIDGET(Text, DoubleLasttime);
  // Sits on the badge's own node, hence the path in place of the member's name.
  WIDGET_AT(Animator, DoublePanelAni, "LevelBadgeImage");

  WIDGET(ScrollView, SpanScrollRect);
  WIDGET(SpanObjTool, m_SpanObjTool);
  // A template: flights move copies of it, and the original stays in place.
  WIDGET(Node, OpenLockEffect);
};
