#pragma once

#include "ui/ScreenModule.h"

// TODO(consent)
class AllowTrackingUIModule : public ScreenModule<UIPanel> {
 public:
  AllowTrackingUIModule() : ScreenModule("UI/AllowTrackingUI") {}
  void StartModule(int = 0, std::any = {}) override { Refuse(); }
  Action okAction;  // TODO(consent)
};
