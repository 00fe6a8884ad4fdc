#pragma once

#include "engine/base/Task.h"
#include "platform/Services.h"

namespace platform {

// The system's question whether the app may track the player across apps.
class ITracking {
 public:
  enum class Status { NotDetermined, Restricted, Denied, Authorized };
  enum class Occasion { Launch, PlayerAsked };

  virtual ~ITracking() = default;

  // False on a system that never asks; there the status stays NotDetermined.
  virtual bool HasPrompt() = 0;
  virtual Status GetStatus() = 0;
  // Ends once the system has asked, or has chosen not to.
  virtual engine::Task<> RequestAuthorization(Occasion occasion) = 0;
};

}  // namespace platform
