/*
 * Pays out the pass: the rewards of a claimed row, and the chests bought with points. Claim and
 * OpenChest both send their entries through Grant, which books them and fills in the tracking
 * report, so the report is triggered last. GetRewardList and the result of OpenChest give the same
 * rewards as items.
 */
#include "live/pass/BattlePassLogic.h"

#include "core/ListExtension.h"
#include "core/RandomHelper.h"
#include "data/save/PlayerData.h"
#include "data/tables/PassTables.h"
#include "live/pass/BattlePassData.h"
#include "live/race/WeekendActivityData.h"
#include "progression/cards/CardData.h"
#include "track/LiveEvents.h"

namespace {

// Cards, points and multipliers have no item kind of their own and come out as Other.
ItemData::Kind ItemKindOf(PassReward type) {
  static const std::map<PassReward, ItemData::Kind> Kinds{{PassReward::NoAds, ItemData::NoAds},
                                                          {PassReward::Hint, ItemData::Hints},
                                                          {PassReward::SuperHint, ItemData::SuperHints},
                                                          {PassReward::SpinTicket, ItemData::Tickets},
                                                          {PassReward::Coins, ItemData::Coins}};
  return Kinds.contains(type) ? Kinds.at(type) : ItemData::Other;
}

}  // namespace

// Needs CanClaim to hold. The test on the list keeps an id from being stored twice, but does not
// stop the entries from being granted.
void BattlePassLogic::Claim(const BattlePassElement& row, PassSide side) {
  BattlePassData& data = BattlePassData::Get();
  std::vector<int>& claimed = side == PassSide::Free ? data.FreeItemListGet : data.GoldenItemListGet;
  // The id goes in before the grants, because granting points or a multiplier already saves the
  // record.
  if (!ListExtension::Contains(claimed, row.Id)) claimed.push_back(row.Id);

  BattlePassRewardTrackEvent report{.BattlePassId = data.NowBattlePassGroupID,
                                    .BattlePassStage = row.PassLevel - 1,
                                    .IsFree = side == PassSide::Free,
                                    .LeftTime = SecondsLeft()};
  for (const PassEntry& entry : PassTrack::Of(row, side).entries)
    Grant(entry, report, /*refreshesCash=*/false);
  // Now, not after the show: quitting during it must not allow a second claim.
  data.Save();
  report.Trigger();
}

void BattlePassLogic::Grant(const PassEntry& entry, BattlePassRewardTrackEvent& report, bool refreshesCash) {
  // The amount depends on the type: a count for hints, tickets, coins and points, the card's id
  // for Card, minutes for the multipliers. NoAds ignores it.
  switch (entry.type) {
    case PassReward::NoAds: BattlePassData::Get().ActivityNoAd = true; return;
    case PassReward::Hint:
      report.HintNum = entry.amount;
      return PlayerData::Get().AddHint(entry.amount, /*refreshall=*/true);
    case PassReward::SuperHint:
      report.SuperHintNum = entry.amount;
      return PlayerData::Get().AddSuperHint(entry.amount, /*refreshall=*/true);
    case PassReward::SpinTicket:
      return WeekendActivityData::Get().AddTicket(entry.amount, /*refreshall=*/true);
    case PassReward::Coins:
      report.RewardCash = entry.amount;
      return PlayerData::Get().AddCash(entry.amount, /*refreshall=*/refreshesCash);
    case PassReward::Card: return CardData::Get().AddCardItemData(entry.amount, /*isNew=*/true);
    // The new points may pay for further rows at once; UpNowLevel also saves them.
    case PassReward::Points: BattlePassData::Get().GetBadgeNum += entry.amount; return UpNowLevel();
    // With notrefresh the new end is saved, but the count-down is not started; the guide checks do
    // that through InitDoubleTimer.
    case PassReward::DoublePoints: return AddMultipleTime(2, entry.amount, /*notrefresh=*/true);
    case PassReward::QuadruplePoints: return AddMultipleTime(4, entry.amount, /*notrefresh=*/true);
    case PassReward::Nothing: return;
  }
}

std::vector<ItemData> BattlePassLogic::GetRewardList(const PassTrack& track) {
  std::vector<ItemData> items;
  for (const PassEntry& entry : track.entries) items.push_back({ItemKindOf(entry.type), entry.amount});
  return items;
}

// Needs IsChestReady to hold, as the ticket is not tested here. The price is taken and saved
// before the prize is drawn.
std::vector<ItemData> BattlePassLogic::OpenChest() {
  BattlePassData& data = BattlePassData::Get();
  ++data.GetExtraBoxNum;
  GetOnceExtraBoxReward();
  data.Save();

  BattlePassRewardTrackEvent report{.BattlePassId = data.NowBattlePassGroupID,
                                    .BattlePassStage = data.NowLevel - 1,
                                    .ChestNum = data.GetExtraBoxNum,
                                    .LeftTime = SecondsLeft()};
  const std::vector<ItemData> items = GetExtraBoxRewardList();
  for (const ItemData& item : items) {
    // The table gives an item kind while Grant takes a PassReward, so the kind is matched back
    // through ItemKindOf.
    for (const PassReward type : {PassReward::Coins, PassReward::Hint, PassReward::SuperHint}) {
      if (ItemKindOf(type) == item.Type) Grant({type, item.Num}, report, /*refreshesCash=*/true);
    }
  }
  report.Trigger();
  return items;
}

std::vector<ItemData> BattlePassLogic::GetExtraBoxRewardList() const {
  const std::vector<const PassChestElement*> rows = GetBattlePassRewardListElements();
  // A season without chest rows yields no item, and there would be nothing to draw from.
  if (rows.empty()) return {};
  std::vector<int> weights;
  for (const PassChestElement* row : rows) weights.push_back(row->RewardWeight);
  // The draw answers with a position in weights, which has one entry per row in the same order.
  // With weights 10 and 30, the second row is meant to come three times as often.
  const PassChestElement& drawn = *rows.at(RandomHelper::GetRandomList(weights, 1).front());
  return {{drawn.RewardType, drawn.RewardNum}};
}
