#pragma once

#include <optional>
#include <string>

#include "engine/system/Json.h"

namespace platform {

// What the ad mediation service reports of one impression.
struct ImpressionData {
  std::string adNetwork;
  std::string instanceName;
  std::string adUnit;
  std::optional<double> revenue;
  MEMBERS(ImpressionData, adNetwork, instanceName, adUnit, revenue);
};

}  // namespace platform
