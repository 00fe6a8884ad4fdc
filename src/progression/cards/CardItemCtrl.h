#pragma once

#include "progression/cards/CardData.h"

// One card of a set: its picture when owned, else its back with the price in shards.
class CardItemCtrl : public Script {
 public:
  void Init(const CardItemData& data);

  CardItemData Data;
  WIDGET_AT(Button, OpenCardDesBtn, ".");

 private:
  void OpenDetail();

  WIDGET(Image, Bg);
  WIDGET(Image, Icon);
  WIDGET(Text, CardName);
  WIDGET(Text, PriceTatterNum);
  WIDGET(Node, NoneNameImage);
  WIDGET(Node, IsNew);
};
