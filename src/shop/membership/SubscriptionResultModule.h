#pragma once

#include "ui/ScreenModule.h"

// TODO(membership)
class SubscriptionResultModule : public ScreenModule<UIPanel> {
 public:
  SubscriptionResultModule() : ScreenModule("UI/SubscriptionResultUI") {}
  void StartModule(int = 0, std::any = {}) override { Refuse(); }
};
