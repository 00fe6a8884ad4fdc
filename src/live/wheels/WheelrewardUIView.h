/*
 * Binds the widgets of the spin screen: the wheel, the buttons, the reward panel and the package
 * panel. The private widgets can be changed only through ShowButton and SetData, while the public
 * ones are open to the module that drives the screen.
 */
#pragma once

#include "live/wheels/Wheel.h"
#include "ui/UIPanel.h"

struct IapShopElement;

class WheelrewardUIView : public UIPanel {
 public:
  void ShowButton(const std::string& caption, bool isInteractable);
  // Fills and shows the package panel.
  void SetData(const IapShopElement& product);

  WIDGET_AT(Wheel, wheel, "Wheel");
  WIDGET(Button, Close);
  WIDGET(Button, TapStop);
  WIDGET(Image, GoldImage);
  WIDGET(Text, CashText);
  WIDGET(Node, BlackImage);

  WIDGET(Node, RewardPanel);
  WIDGET(Node, showAdsmsh);
  WIDGET(Text, ShowDis);
  WIDGET(Image, Icon);

  WIDGET(Node, LimitedSimpePanel);
  WIDGET(Node, ItemParent);
  WIDGET(Node, StartPoint);

 private:
  WIDGET(Text, TapBtnText);
  WIDGET(Node, Item);
  WIDGET(Text, Reword);
  WIDGET(Text, PriceText);
  WIDGET(Node, MorePanel);
  WIDGET(Text, MoreTsText);
  WIDGET(Node, ADS);
};
