#pragma once

#include "ui/ScreenModule.h"

// TODO(challenge)
class DailyChanllengeTsModule : public ScreenModule<UIPanel> {
 public:
  DailyChanllengeTsModule() : ScreenModule("UI/DCTip") {}
  void StartModule(int = 0, std::any = {}) override { Refuse(); }
  // The flag says whether it was left by its close button.
  void SetAction(std::function<void(bool)> action) { action(true); }
};
