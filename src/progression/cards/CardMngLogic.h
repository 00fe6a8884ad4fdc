#pragma once

#include "play/Logic.h"

// The sources of cards, and the privileges of their sets.
class CardMngLogic : public Logic<CardMngLogic> {
 public:
  void Init() {}  // TODO(cards)
};
