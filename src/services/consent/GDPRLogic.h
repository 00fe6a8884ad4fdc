#pragma once

#include "play/Logic.h"

// Asks for consent at start-up.
class GDPRLogic : public Logic<GDPRLogic> {
  // TODO(consent)
 public:
  Task<bool> ShowGDPRIfNecessary() { co_return false; }  // TODO(consent)
};
