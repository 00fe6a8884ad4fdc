/*
 * Settles a whole lucky wheel before anything moves on screen: its six rows, the product behind a
 * package entry and the slot to land on. OtherData carries the memory from wheel to wheel: whether
 * the first one is still due, the last slot and how often it came in a row. Draw reads that
 * memory, then overwrites and saves it, so a call uses up a wheel even if nobody stops it.
 */
#include "live/wheels/LuckySpin.h"

#include "core/GameConfig.h"
#include "core/RandomHelper.h"
#include "data/save/OtherData.h"
#include "data/tables/GameTable.h"
#include "data/tables/RewardTables.h"
#include "live/wheels/WheelRules.h"
#include "shop/offers/OfferLadder.h"
#include "shop/offers/OfferRules.h"

namespace {

using Entries = std::vector<const LuckySpinElement*>;

// The first wheel lands on its package.
constexpr std::array<int, LuckySpin::Slots> FirstWheelIds{1, 2, 4, 5, 7, 8};
// An index into the ids above, not a row id: slot 4 holds row 7.
constexpr int FirstWheelResult = 4;

// One rung higher while an ordinary offer is open, which sells the first rung itself.
std::string PackageId() {
  if (!GameConfig::LuckySpin::IsDefaultPushSaleRule)
    return GameLogic::GetScalShopPackeg(LadderStep::Down, /*Nosingllehight=*/true);
  const bool hasOffer =
      GameLogic::CheckThisBtnCanShow() && !Strings::Contains(OtherData::Get().NowShowShopItemId1, "beginner");
  return GameLogic::GetScalShopPackeg(LadderStep::Up, /*Nosingllehight=*/true, hasOffer ? 2 : 1);
}

Entries GetShowList(bool isFirst) {
  const LuckySpinTable& table = GetTable<LuckySpinTable>();
  std::vector<int> ids(FirstWheelIds.begin(), FirstWheelIds.end());
  if (!isFirst) {
    ids = RandomHelper::GetRandomList(std::vector(table.GetAllElement().size(), 1), LuckySpin::Slots);
    // The draw counts from 0, the table's ids from 1.
    for (int& id : ids) ++id;
  }
  Entries entries;
  for (const int id : ids) {
    if (table.HaveElement(id)) entries.push_back(table.GetElement(id));
  }
  if (entries.size() != LuckySpin::Slots) throw Error("LuckySpin: expected rows 1 to 8 at least");
  return entries;
}

int DrawResult(const Entries& entries, const OtherData& other) {
  std::vector<int> weights;
  for (const LuckySpinElement* row : entries) {
    // The size of weights is the slot now being weighed. A slot that has come twice running falls
    // to weight 1, so it can still win.
    const bool isWornOut = other.LastShowCount > 1 && other.LastShowIndex == std::ssize(weights);
    weights.push_back(isWornOut ? 1 : WheelRules::WeightOf(*row));
  }
  return WheelRules::Draw(weights).value();
}

}  // namespace

LuckySpin LuckySpin::Draw() {
  OtherData& other = OtherData::Get();
  LuckySpin spin{.ShowData = GetShowList(other.FirstOpenLuckSpin), .packageId = PackageId()};
  spin.RandomIndex = other.FirstOpenLuckSpin ? FirstWheelResult : DrawResult(spin.ShowData, other);
  other.FirstOpenLuckSpin = false;
  // Must compare before the next line replaces the index: slot 2 straight after slot 2 takes the
  // count from 1 to 2.
  other.LastShowCount = spin.RandomIndex == other.LastShowIndex ? other.LastShowCount + 1 : 1;
  other.LastShowIndex = spin.RandomIndex;
  other.Save();
  return spin;
}
