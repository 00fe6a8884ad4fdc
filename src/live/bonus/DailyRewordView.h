/*
 * Names the nodes that the daily bonus module drives, from the three gifts to the reward panel.
 */
#pragma once

#include "ui/UIPanel.h"

class DailyRewordView : public UIPanel {
 public:
  WIDGET(Button, Close);
  WIDGET(Text, CashNum);
  WIDGET(Node, GoldImage);

  WIDGET(Node, ChoosePanel);
  WIDGETS(Button, GiftButton);
  WIDGET(Node, CenterPoint);
  WIDGET(Node, Effect);
  WIDGET(Button, VipButton);

  WIDGET(Node, GetRewordPanel);
  /* WIDGET_AT fetches a further component from a node that is already bound under its own name. */
  WIDGET_AT(Animator, GetRewordAni, "GetRewordPanel");
  WIDGET(Image, RewordIcon);
  WIDGET(Text, RewordNum);
  WIDGET_AT(Animator, CashTextAni, "RewordNum");
  WIDGET(Node, textEffect);
  WIDGET(Node, DoubleImage);
  WIDGET_AT(Animator, DoubleAni, "DoubleImage");
  WIDGET(Button, CollectBtn);
  WIDGET(Button, WatchToGetBtn);
  WIDGET(Button, MoreBonusBtn);
};
