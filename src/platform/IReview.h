#pragma once

#include <string>

#include "engine/base/Task.h"
#include "platform/Services.h"

namespace platform {

// The store's in-app review. Its tasks fail with the name of the error code.
class IReview {
 public:
  virtual ~IReview() = default;

  // Answers a ticket that is good for one launch.
  virtual engine::Task<std::string> RequestReviewFlow() = 0;
  // Does not tell whether the player rated.
  virtual engine::Task<> LaunchReviewFlow(std::string ticket) = 0;
};

}  // namespace platform
