#pragma once

#include "core/Prelude.h"

// Shows an effect after a delay, and keeps it drawn some steps above another node.
class EffectSortLayer : public Script {
 public:
  void Open() { SetActive(true); }

  Ref<Node> parentCanvas;
  int HightLayer = 0;
  float DailyTime = 0;

 private:
  void OnStart() override {
    SetActive(false);
    Tweens::Call(this, DailyTime, [this] { Open(); });
  }
  void OnLayout() override {
    if (parentCanvas) OwnNode().SetSortingOrder(parentCanvas->SortingOrder() + HightLayer);
  }
};
