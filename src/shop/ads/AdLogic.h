#pragma once

#include "play/Logic.h"

// Decides where and when ads are shown.
class AdLogic : public Logic<AdLogic> {
  // TODO(ads)
};
