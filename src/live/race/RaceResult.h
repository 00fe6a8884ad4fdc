#pragma once

#include "live/race/RaceRules.h"
#include "progression/cards/CardData.h"

// What a final rank has earned.
struct RaceResult {
  int coins = 0;
  // The player's coins before these.
  int oldCash = 0;
  int medalType = Race::NoMedal;
  std::vector<CardItemData> cards;

  bool HasMedal() const { return medalType != Race::NoMedal; }
};

// Grants and saves the season's coins, honor and card, and reports the finish.
RaceResult PayRaceResult();
