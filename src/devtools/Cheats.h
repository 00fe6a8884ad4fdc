#pragma once

#include <vector>

// What the debug panel and the cheat keys do to the player's records.
namespace devtools::Cheats {

void UnlockCards(const std::vector<int>& except = {});
// Leaves shards enough to buy them all again.
void ClearCards();
void AddPassPoints(int points);
void SeedHonors();
void ResetRaceGuides();
// They exist on the server only.
void AddWeekendPlayer(int league, int num);

}  // namespace devtools::Cheats
