#pragma once

#include "ui/ScreenModule.h"

// TODO(profile)
class ProfileUIModule : public ScreenModule<UIPanel> {
 public:
  ProfileUIModule() : ScreenModule("UI/ProfileUI") {}
  void StartModule(int = 0, std::any = {}) override { Refuse(); }
};
