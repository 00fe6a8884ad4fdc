#pragma once

#include "ui/ScreenModule.h"

struct ProgressRewardElement;

// TODO(race)
class MedalBoxGetModule : public ScreenModule<UIPanel> {
 public:
  MedalBoxGetModule() : ScreenModule("UI/MedalBoxGet") {}
  void StartModule(int = 0, std::any = {}) override { Refuse(); }
  void Init(int, const ProgressRewardElement&, int) {}
};
