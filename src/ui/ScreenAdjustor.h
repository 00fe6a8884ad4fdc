#pragma once

#include "core/Prelude.h"

// Keeps a full-height node clear of the top and bottom of a very tall stage.
class ScreenAdjustor : public Script {
  void OnCreated() override {
    constexpr float TallestPlainShape = 2;
    constexpr float Inset = 86.4f;
    const Vec2 stage = Scene::Instance().Root()->Size();
    if (stage.y / stage.x > TallestPlainShape) OwnNode().SetSizeDelta({0, -2 * Inset});
  }
};
