#pragma once

#include <string>
#include <vector>

struct BattlePassElement;

enum class PassSide { Free, Golden };

// The table's codes. A card's amount is its id; a multiplier's is minutes.
enum class PassReward {
  NoAds = 1,
  Hint = 2,
  SuperHint = 3,
  SpinTicket = 4,
  Nothing = 6,
  Coins = 7,
  Card = 8,
  Points = 9,
  DoublePoints = 10,
  QuadruplePoints = 11,
};

struct PassEntry {
  PassReward type;
  int amount;

  // "+50", "30M"; empty for a reward that is not counted.
  std::string AmountText() const;
};

// One side of a stage's row.
struct PassTrack {
  static PassTrack Of(const BattlePassElement& row, PassSide side);

  bool Has(PassReward type) const;
  bool IsOnly(PassReward type) const { return entries.size() == 1 && Has(type); }

  std::vector<PassEntry> entries;
  std::string icon;
  std::string background;
  bool hasBubble = false;
  // Empty when the bubble only lists the entries.
  std::string description;
};
