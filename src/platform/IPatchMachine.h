#pragma once

#include <string_view>

#include "platform/Services.h"

namespace platform {

// Runs a hot-fix patch in place of the methods that it covers. It trusts what it is given.
class IPatchMachine {
 public:
  virtual ~IPatchMachine() = default;

  virtual void Load(std::string_view patch) = 0;
};

}  // namespace platform
