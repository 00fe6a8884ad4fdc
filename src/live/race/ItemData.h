#pragma once

// One reward that comes out of a chest.
struct ItemData {
  enum Kind { Other = -1, Coins = 1, Hints, SuperHints, Tickets, NoAds };

  int Type = Other;
  int Num = 0;
};
