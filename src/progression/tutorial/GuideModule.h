#pragma once

#include "ui/ScreenModule.h"

// TODO(tutorial)
class GuideModule : public ScreenModule<UIPanel> {
 public:
  GuideModule() : ScreenModule("UI/GuideUI") {}
  void StartModule(int = 0, std::any = {}) override { Refuse(); }
};
