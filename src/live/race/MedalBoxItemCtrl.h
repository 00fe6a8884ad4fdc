#pragma once

#include "core/Prelude.h"
#include "live/race/ItemData.h"

// One reward of a chest; its view is the piece ChestReward.
class MedalBoxItemCtrl : public Script {
 public:
  void Init(const ItemData& data);
  // Explains the first spin ticket that the player ever wins.
  void ShowDis();

  WIDGET(Node, MovePanel);
  WIDGET(Image, Icon);
  ItemData Data;

 private:
  WIDGET(Text, ShowNum);
  WIDGET(Node, ShowDes);
};
