/*
 * Pairs a kind of reward with an amount; the kinds have fixed numbers, with a gap at 3.
 */
#pragma once

#include "core/Prelude.h"

enum class RewardType { Cash = 0, Hint = 1, SuperHint = 2, Card = 4, Medal = 5, Cup = 6, End = 7 };

struct RewardData {
  RewardType Type = RewardType::Cash;
  int Count = 0;
  MEMBERS(RewardData, Type, Count);
};
