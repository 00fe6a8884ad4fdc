#pragma once

#include "progression/cards/CardData.h"

// The panel that shows one card large, and sells a missing one for shards.
class CardItemDesCtrl : public Script {
 public:
  void Init(const CardItemData& data);

  WIDGET(Button, OpenLockThisCard);

 private:
  void RefreshThisPanel();
  Task<> HoldInputFor(std::string timer, float seconds);
  Task<> Exchange();
  Task<> Close();

  WIDGET_AT(Animator, ShowDisPanelAni, ".");
  WIDGET(Animator, ShowGetCardAni);
  WIDGET(Button, ThisBtn);
  WIDGET(Button, CloseBtn);
  WIDGET(Image, Bg);
  WIDGET(Image, Icon);
  WIDGET(Text, CardName);
  WIDGET(Text, CardDesc);
  WIDGET(Text, PriceTatterNum);
  WIDGET(Node, NoneNameImage);

  CardItemData Data;
  bool IsBuyThisCard = false;
  bool IsCanCtrl = false;
};
