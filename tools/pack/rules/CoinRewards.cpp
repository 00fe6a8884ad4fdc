/*
 * Checks the tables that set how many coins a player is given: the ratios by user type, the
 * damping steps and the bands of the daily bonus. Each table has a function of its own, and they
 * share no state. The bonus check is the subtle one, as it proves that the bands together leave no
 * balance uncovered.
 */
#include "data/tables/RewardTables.h"
#include "pack/rules/Rules.h"

namespace pack {
namespace {

// In hint prices: more than any player will hold.
constexpr float RichestBalance = 1e6;

void CheckUserTypes(const Sheet<UserTypeElement>& types) {
  types.ExpectIdsFromOne();
  types.Expect(types.Size() == 2, "a row for payers and one for the rest");
  // Exactly two numbers, the first above 0 and not above the second; equal ones make a fixed
  // ratio.
  const auto isRange = [](const std::vector<float>& r) { return r.size() == 2 && r[0] > 0 && r[0] <= r[1]; };
  for (const UserTypeElement& type : types) {
    types.Expect(type, isRange(type.DailyBonusRatio) && isRange(type.ChapterBonusRatio), "lowest|highest");
  }
}

void CheckDamping(const Sheet<CashRewardAdjustElement>& steps) {
  steps.ExpectIdsFromOne();
  // ExpectRising wants row pointers, so this takes every row. The id check has ruled out an empty
  // table, so back() exists, and with rising values it is the highest step.
  const auto rows = steps.Where([](const auto&) { return true; });
  steps.ExpectRising(rows, &CashRewardAdjustElement::HintRatio, "HintRatio");
  steps.Expect(rows.back()->HintRatio >= 2, "a HintRatio of 2 or more");
}

void CheckDailyBonus(const Sheet<DailyBonusElement>& gifts) {
  // A band leaves out its lower bound, so coverage can only break off at 0 or just above an upper bound.
  const auto goesOnAbove = [&](float balance) {
    return std::ranges::any_of(gifts, [&](const DailyBonusElement& gift) {
      // After a band from 0 to 5, one from 5 to 20 goes on at 5, but one from 6 to 20 would leave
      // a gap.
      return gift.HintRatioConditionFrom <= balance && balance < gift.HintRatioConditionTo;
    });
  };
  gifts.Expect(std::ranges::any_of(gifts, [](const auto& gift) { return gift.HintRatioConditionFrom < 0; }),
               "a band for a player with no coins");
  for (const DailyBonusElement& gift : gifts) {
    gifts.Expect(gift, gift.Weight > 0 && IsBetween(gift.Type, 0, 2), "a weight, and a type from 0 to 2");
    // Type 0 may pay a fraction; the other types need at least 1.
    gifts.Expect(gift, gift.Reward > 0 && (gift.Type == 0 || gift.Reward >= 1), "a reward");
    gifts.Expect(gift, gift.HintRatioConditionTo >= RichestBalance || goesOnAbove(gift.HintRatioConditionTo),
                 "another band to go on where this one ends");
  }
}

}  // namespace

void CheckCoinRewards(const Content& content) {
  CheckUserTypes(content.Open<UserTypeTable>());
  CheckDamping(content.Open<CashRewardAdjustTable>());
  CheckDailyBonus(content.Open<DailyBonusTable>());
}

}  // namespace pack
