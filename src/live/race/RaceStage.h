#pragma once

#include <vector>

struct ProgressRewardElement;

namespace GameLogic {

// Pays a stage of the race if the score has reached it and it is still unpaid; answers whether it did.
// The coin counters are not told: the stage's chest flies the coins to them.
bool PayRaceStage(const ProgressRewardElement& stage, int index);
// The same for the stage that lay ahead before the last `points` were added.
bool PayRaceStageReachedBy(int points);
int CashOf(const std::vector<const ProgressRewardElement*>& stages);

}  // namespace GameLogic
