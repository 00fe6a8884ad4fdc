#pragma once

#include "core/Prelude.h"

struct IapShopElement;

// One of the packs sold beside the removal of ads.
class RemoveAdItem : public Script {
 public:
  void Init(const IapShopElement& data);

 private:
  WIDGET(Image, Icon);
  WIDGET(Button, BuyThis);
  WIDGET(Text, CashNum);
  WIDGET(Text, HintNum);
  WIDGET(Image, HitImage);
  WIDGET(Text, Price);
};
