#pragma once

#include "core/Prelude.h"

// The last row of the pass: the chest that holders of the golden ticket open with their spare points.
class PassChestRow : public Script {
 public:
  void Init();

 private:
  void OnTap();

  WIDGET(Button, Item2GetBtn);
  WIDGET(Text, ItemShowMsg);
  WIDGET(Node, CollectText);
  WIDGET(Node, ShowBuyText);
  WIDGET(Node, ItemCanGetEffect);
};
