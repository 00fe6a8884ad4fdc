#pragma once

#include "core/Prelude.h"

// The toast of one completed goal.
struct ShowFinishTips {
  std::string title;
  std::string picName;
};
