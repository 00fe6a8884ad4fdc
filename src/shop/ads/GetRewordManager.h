#pragma once

#include "core/Prelude.h"

// TODO(ads)
class GetRewordManager : public Object {
 public:
  static GetRewordManager& Instance() {
    static GetRewordManager instance;
    return instance;
  }
};
