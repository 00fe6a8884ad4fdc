#pragma once

#include "ui/ScreenModule.h"

// TODO(race)
class MedalRaceTsModule : public ScreenModule<UIPanel> {
 public:
  MedalRaceTsModule() : ScreenModule("UI/MedalRaceTs") {}
  void StartModule(int = 0, std::any = {}) override { Refuse(); }
};
