#pragma once

#include "ui/ScreenModule.h"

// TODO(store)
class ShopModule : public ScreenModule<UIPanel> {
 public:
  ShopModule() : ScreenModule("UI/ShopUI") {}
  void StartModule(int = 0, std::any = {}) override { Refuse(); }
  void PlayRefreshAni() {}
};
