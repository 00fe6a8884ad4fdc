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

}  // namespace WheelRules
