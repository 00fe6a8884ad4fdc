#pragma once

#include "core/Prelude.h"

class Aid;

// The face of the hint button or of the super-hint button: stock, price, and the lights toward a free use.
// The view binds each button's widgets under that button's own names; this draws either.
struct AidButtonCtrl {
  void Show(const Aid& aid);

  Ref<Image> Frame;
  Ref<Node> StockBG;
  Ref<Text> Count;
  Ref<Node> PriceBG;
  Ref<Text> Price;
  Ref<Node> PriceGold;
  Ref<Node> UseFree;
  Ref<Node> HalfPrice;
  Ref<Node> Free;
  Ref<Node> Lights;
  std::vector<Ref<Node>> LightList;
  std::vector<Ref<Node>> EffectLightList;

 private:
  void ShowLights(int lit);
  void FlashLight(size_t index, bool turnsOn);
};
