#pragma once

#include "core/Prelude.h"

struct LuckySpinElement;

// One lucky wheel: its entries and its result, both settled before it starts to turn.
struct LuckySpin {
  enum Prize { Coins = 1, Hint, SuperHint, Package };
  enum Claim { CoinPopup = 1, Free, Video, Purchase };
  static constexpr int Slots = 6;

  // Saves what keeps the next wheel from landing on the same slot again and again.
  static LuckySpin Draw();

  const LuckySpinElement& Result() const { return *ShowData[RandomIndex]; }

  std::vector<const LuckySpinElement*> ShowData;
  int RandomIndex = 0;
  // The product that a package entry sells.
  std::string packageId;
};
