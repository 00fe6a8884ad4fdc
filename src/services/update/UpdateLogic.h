#pragma once

#include "play/Logic.h"

// Decides when the player is asked to update.
class UpdateLogic : public Logic<UpdateLogic> {
  // TODO(update)
};
