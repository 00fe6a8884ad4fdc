#pragma once

#include "core/Prelude.h"

// Shows an effect after a delay, and keeps it drawn some steps above a reference node.
class EffectSortLayer : public Script {
 public:
  void Open() { SetActive(true); }

  int HightLayer = 0;
  // Whose order is the reference, when parentCanvas is not given outright.
  Ref<Node> View;
  Ref<Node> parentCanvas;
  // Lifted in the effect's place when the effect has no order of its own.
  Ref<Node> SpriteMask;
  // The effect's own node, when it has an order of its own.
  Ref<Node> ThisCanvas;
  float DailyTime = 0;

 private:
  void OnStart() override {
    if (OwnNode().Sorting()) ThisCanvas = &OwnNode();
    if (View) parentCanvas = View;
    if (ThisCanvas) {
      ThisCanvas->SetSortingOrder(ThisCanvas->SortingOrder());
      for (const Ref<Particles>& render : OwnNode().GetAll<Particles>()) renders.push_back(render->GetNode());
    }
    SetActive(false);
    Tweens::Call(this, DailyTime, [this] { Open(); });
  }

  void OnLayout() override {
    if (!parentCanvas) return;
    const int order = parentCanvas->SortingOrder() + HightLayer;
    for (const Ref<Node>& render : renders) {
      if (render) render->SetSortingOrder(order);
    }
    if (ThisCanvas) {
      ThisCanvas->SetSortingOrder(order);
    } else if (SpriteMask) {
      SpriteMask->SetSortingOrder(order);
    }
  }

  // The particle effects below it, which draw at its order.
  std::vector<Ref<Node>> renders;
};
