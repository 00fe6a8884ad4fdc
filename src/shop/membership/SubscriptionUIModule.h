#pragma once

#include "ui/ScreenModule.h"

// TODO(membership)
class SubscriptionUIModule : public ScreenModule<UIPanel> {
 public:
  SubscriptionUIModule() : ScreenModule("UI/SubscriptionUI") {}
  void StartModule(int = 0, std::any = {}) override { Refuse(); }
};
