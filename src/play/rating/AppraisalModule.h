#pragma once

#include "ui/ScreenModule.h"

// TODO(rating)
class AppraisalModule : public ScreenModule<UIPanel> {
 public:
  AppraisalModule() : ScreenModule("UI/AppraisalUI") {}
  void StartModule(int = 0, std::any = {}) override { Refuse(); }
};
