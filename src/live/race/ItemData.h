#pragma once

#include <vector>

struct ProgressRewardElement;

// One reward that comes out of a chest.
struct ItemData {
  enum Kind { Other = -1, Coins = 1, Hints, SuperHints, Tickets, NoAds };

  // What a stage of a race or of the mid-week activity pays, in the order shown.
  static std::vector<ItemData> RewardsOf(const ProgressRewardElement& stage);
  // The sprite's name; null for a kind that has none.
  static const char* IconOf(int kind);

  int Type = Other;
  int Num = 0;
};
