#pragma once

#include "play/Logic.h"

enum class AppUpdate { None, ForceUpdate, Update };

// Decides when the player is asked to update.
class UpdateLogic : public Logic<UpdateLogic> {
  // TODO(update)
 public:
  AppUpdate GetAppUpdate() { return AppUpdate::None; }  // TODO(update)
};
