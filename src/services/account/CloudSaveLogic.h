#pragma once

#include "play/Logic.h"

// Saves to the cloud and loads from it.
class CloudSaveLogic : public Logic<CloudSaveLogic> {
 public:
  void Init() {}  // TODO(account)
};
