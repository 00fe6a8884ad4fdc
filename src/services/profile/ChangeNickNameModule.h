#pragma once

#include "ui/ScreenModule.h"

// TODO(profile)
class ChangeNickNameModule : public ScreenModule<UIPanel> {
 public:
  ChangeNickNameModule() : ScreenModule("UI/ChangeNickNameUI") {}
  void StartModule(int = 0, std::any = {}) override { Refuse(); }
};
