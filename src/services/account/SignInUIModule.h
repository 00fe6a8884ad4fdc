#pragma once

#include "ui/ScreenModule.h"

// TODO(account)
class SignInUIModule : public ScreenModule<UIPanel> {
 public:
  SignInUIModule() : ScreenModule("UI/SignInUI") {}
  void StartModule(int = 0, std::any = {}) override { Refuse(); }
};
