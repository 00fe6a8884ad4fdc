/*
 * Names the widgets that ShopModule fills and listens to.
 */
#pragma once

#include "ui/UIPanel.h"

class ShopView : public UIPanel {
 public:
  WIDGET(RecycleList, List);
  WIDGET(Button, BackBtn);
  WIDGET(Text, CashText);
  WIDGET(Image, GoldImage);
  WIDGET(Image, CardIcon);
  WIDGET(Text, ShowMoreText);
};
