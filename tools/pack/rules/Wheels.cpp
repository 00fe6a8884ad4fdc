#include "data/tables/RewardTables.h"
#include "pack/rules/Rules.h"

namespace pack {
namespace {

// The two wheels number their prizes alike only up to the boosters.
enum CommonPrize { Coins = 1, Hint, SuperHint };
enum LuckyPrize { Package = 4 };
enum RacePrize { BadgePoints = 4, ComboPoints };
constexpr int RaceWheelSlots = 8;
// The first lucky spin shows fixed rows up to the eighth, and lands on the seventh.
constexpr int FirstSpinRows = 8;
constexpr int FirstSpinPrize = 7;

template <class Row>
void CheckFields(const Sheet<Row>& fields) {
  for (const Row& field : fields) {
    fields.Expect(field, field.FreeWeight > 0 && field.PaidWeight > 0, "both weights above 0");
    fields.Expect(field, field.RewardType != Coins || field.Times >= 2, "Times of 2 or more for coins");
  }
}

void CheckRaceWheel(const Sheet<WeekendLotteryElement>& fields) {
  CheckFields(fields);
  for (const RacePrize hidden : {BadgePoints, ComboPoints}) {
    const auto shown = fields.Where([&](const auto& field) { return field.RewardType != hidden; });
    fields.Expect(shown.size() == RaceWheelSlots,
                  fmt::format("{} rows besides those of type {}", RaceWheelSlots, int{hidden}));
  }
}

void CheckLuckySpin(const Sheet<LuckySpinElement>& fields) {
  CheckFields(fields);
  fields.ExpectIdsFromOne();
  fields.Expect(fields.Size() >= FirstSpinRows, "8 or more rows");
  for (const LuckySpinElement& field : fields) {
    fields.Expect(field, field.Id != FirstSpinPrize || field.RewardType == Package, "the package in row 7");
    // Coins and the package are each taken in the way of the same number; boosters free or after a video.
    const bool isBooster = field.RewardType == Hint || field.RewardType == SuperHint;
    fields.Expect(field, isBooster ? IsBetween(field.GetMethod, 2, 3) : field.GetMethod == field.RewardType,
                  "a GetMethod that suits the prize");
  }
}

}  // namespace

void CheckWheels(const Content& content) {
  CheckRaceWheel(content.Open<WeekendLotteryTable>());
  CheckLuckySpin(content.Open<LuckySpinTable>());
}

}  // namespace pack
