#pragma once

#include "ui/ScreenModule.h"

// TODO(membership)
class MembershipBonusModule : public ScreenModule<UIPanel> {
 public:
  MembershipBonusModule() : ScreenModule("UI/MembershipBonusUI") {}
  void StartModule(int = 0, std::any = {}) override { Refuse(); }
};
