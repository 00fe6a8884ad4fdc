#pragma once

#include "play/Logic.h"

enum class AppUpdate { None, ForceUpdate, Update };

// Decides when the player is asked to update.
class UpdateLogic : public Logic<UpdateLogic> {
 public:
  // Answering Update uses up the day's one suggestion.
  AppUpdate GetAppUpdate();
};
