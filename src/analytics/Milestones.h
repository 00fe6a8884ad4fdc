#pragma once

#include "core/Prelude.h"

// The keys to send when a count reaches exactly these values.
using Milestones = std::initializer_list<std::pair<int, const char*>>;

inline void AtMilestone(int count, Milestones milestones, void (*send)(const std::string&)) {
  for (const auto& [milestone, key] : milestones) {
    if (count == milestone) send(key);
  }
}
