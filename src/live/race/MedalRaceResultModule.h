#pragma once

#include "ui/ScreenModule.h"

// TODO(race)
class MedalRaceResultModule : public ScreenModule<UIPanel> {
 public:
  MedalRaceResultModule() : ScreenModule("UI/MedalRaceResult") {}
  void StartModule(int = 0, std::any = {}) override { Refuse(); }
};
