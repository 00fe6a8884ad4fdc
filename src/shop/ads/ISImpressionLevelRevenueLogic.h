#pragma once

#include "play/Logic.h"

// Reports the revenue of each ad impression.
class ISImpressionLevelRevenueLogic : public Logic<ISImpressionLevelRevenueLogic> {
 public:
  void RegisterCB();
};
