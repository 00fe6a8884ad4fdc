#pragma once

#include "ui/ScreenModule.h"

// TODO(race)
class MedalRaceModule : public ScreenModule<UIPanel> {
 public:
  MedalRaceModule() : ScreenModule("UI/MedalRaceUI") {}
  void StartModule(int = 0, std::any = {}) override { Refuse(); }
};
