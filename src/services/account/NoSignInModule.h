#pragma once

#include "ui/ScreenModule.h"

// TODO(account)
class NoSignInModule : public ScreenModule<UIPanel> {
 public:
  NoSignInModule() : ScreenModule("UI/NoSignInUI") {}
  void StartModule(int = 0, std::any = {}) override { Refuse(); }
};
