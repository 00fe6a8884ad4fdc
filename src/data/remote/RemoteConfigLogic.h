#pragma once

#include "play/Logic.h"

// Fetches the remote values again when the attribution changes.
class RemoteConfigLogic : public Logic<RemoteConfigLogic> {
 public:
  void Init() {}  // TODO(remote)
};
