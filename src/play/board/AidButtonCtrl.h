#pragma once

#include "core/Prelude.h"

class Aid;

// The face of the hint button or of the super-hint button: stock, price, and the lights toward a free use.
class AidButtonCtrl : public Script {
 public:
  void Show(const Aid& aid);

 private:
  void ShowLights(int lit);
  void FlashLight(size_t index, bool turnsOn);

  WIDGET_AT(Image, Frame, ".");
  WIDGET(Node, StockBG);
  WIDGET(Text, Count);
  WIDGET(Node, PriceBG);
  WIDGET(Text, Price);
  WIDGET(Node, PriceGold);
  WIDGET(Node, UseFree);
  WIDGET(Node, HalfPrice);
  WIDGET(Node, Free);
  WIDGET(Node, Lights);
  WIDGETS(Node, LightList);
  WIDGETS(Node, EffectLightList);
};
