#pragma once

#include "progression/cards/CardData.h"

// One card of a reveal.
class GetCardItemCtrl : public Script {
 public:
  void Init(const CardItemData& data);

  CardItemData Data;
  WIDGET(Node, MovePanel);
  WIDGET(Node, FlashEffect);
  // The break into shards.
  WIDGET(Node, ToTatterAni);

 private:
  WIDGET(Image, Bg);
  WIDGET(Image, Icon);
  WIDGET_AT(Text, ShowName, "CardName");
  WIDGET(Node, IsNew);
  WIDGET(Text, ShowTatterNum);
};
