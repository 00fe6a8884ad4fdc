#pragma once

#include "play/Logic.h"

// Asks a new player in Europe for consent at start-up.
class GDPRLogic : public Logic<GDPRLogic> {
 public:
  // True when the box is showing; accepting it then runs start-up's load-over action.
  Task<bool> ShowGDPRIfNecessary();
  Task<bool> IsGdprApplicable() { return IsEuropeanUnionUser(); }
  Task<bool> IsEuropeanUnionUser();
};
