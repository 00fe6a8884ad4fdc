#pragma once

#include "core/Prelude.h"
#include "data/save/PlayerData.h"

// What the two wheels share.
namespace WheelRules {

// Of a row of either table.
template <class Row>
int WeightOf(const Row& row) {
  return PlayerData::Get().IsBought() ? row.PaidWeight : row.FreeWeight;
}
// A slot by its weight; none when there are no weights.
std::optional<int> Draw(const std::vector<int>& weights);

// Answers whether the reward was earned.
Task<bool> OnShowRewarded();

// A key that its screen's gate holds is drawn grey, so that it never looks pressable while it ignores taps.
void SetKeyOpen(Button& key, bool isOpen);

}  // namespace WheelRules
