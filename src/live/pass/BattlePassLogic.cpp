/*
 * Decides which state the season is in, opens the next one, and turns points into levels and
 * claimable rows. The state follows from the times in BattlePassData; CheckBattlePassCanOpen,
 * which the two guide checks call first, opens a season when it may. UpNowLevel spends points to
 * raise NowLevel and leaves OldLevel at the level before. Claims are tested against OldLevel, so a
 * row just paid for stays locked until OldLevel catches up. Past the last row, the target is the
 * price of a chest.
 */
#include "live/pass/BattlePassLogic.h"

#include "core/DateTimeUtil.h"
#include "core/GameConfig.h"
#include "core/ListExtension.h"
#include "data/save/PlayerData.h"
#include "data/tables/GameTable.h"
#include "data/tables/PassTables.h"
#include "live/midweek/MidWeekActivityData.h"
#include "live/midweek/MidWeekRules.h"
#include "live/pass/BattlePassData.h"
#include "track/LiveEvents.h"

namespace {

namespace Config = GameConfig::BattlePass;

// The first row, stage 0, is a gift.
constexpr int StartingLevel = 2;
// Chests cost the same in all seasons, as the price comes from this one row.
constexpr int ChestPriceRow = 1;

BattlePassData& Data() { return BattlePassData::Get(); }

template <class Element>
std::vector<const Element*> RowsOfSeason(int group) {
  return GetTable<Table<Element>>().Where([group](const Element& row) { return row.GroupId == group; });
}

// The claimed ids and the multipliers carry over.
void OpenNextSeason() {
  BattlePassData& data = Data();
  // Counted from midnight, so a season opened at 18:00 has already used 18 hours of its first day.
  data.StartTime = DateTimeUtil::Now().Date();
  data.EndTime = data.StartTime.AddDays(Config::Durationtime);
  data.ShowResultTime = data.EndTime.AddDays(Config::Showtime);
  data.NextCanOpenTime = data.EndTime.AddDays(Config::CDtime);
  data.NowLevel = data.OldLevel = StartingLevel;
  data.GetBadgeNum = data.GetExtraBoxNum = 0;
  data.BuyGoldenTicket = data.ActivityNoAd = false;
  data.StartGuide = data.OverGuide = data.FreeGuide = data.GoldenGuide = false;
  data.BuyGoldenGuide.clear();
  // The group selects the season's rows; CheckBattlePassCanOpen has made sure that the next group
  // has some.
  ++data.NowBattlePassGroupID;
  data.Save();
}

}  // namespace

BattlePassType BattlePassLogic::CheckBattlePassType() const {
  const BattlePassData& data = Data();
  if (data.StartTime.IsUnset()) return BattlePassType::CanOpen;

  const DateTime now = DateTimeUtil::Now();
  // A clock set back before the start is logged, and the season still counts as Opening.
  if (now < data.StartTime) Log::Error("出问题了{}", now.ToString("yyyy-MM-dd HH:mm:ss"));
  if (now <= data.EndTime) return BattlePassType::Opening;
  // The results and the pause both count from EndTime. With Showtime 2 and CDtime 5, results show
  // for two days, the pause takes the next three, and then a season can open.
  if (now <= data.ShowResultTime) return BattlePassType::ShowResult;
  return now >= data.NextCanOpenTime ? BattlePassType::CanOpen : BattlePassType::CdTime;
}

void BattlePassLogic::CheckBattlePassCanOpen() {
  if (PlayerData::Get().Level < Config::OpenLevel) return;
  // A new season would hide the mid-week event, which does not run while the pass is Opening. So
  // the season waits while an event in which the player has points is on.
  if (GameLogic::CheclMindWeekBtnCanShow() && MidWeekActivityData::Get().MindWeekScore > 0) return;

  const bool hasNext = !RowsOfSeason<BattlePassElement>(Data().NowBattlePassGroupID + 1).empty();
  if (hasNext && CheckBattlePassType() == BattlePassType::CanOpen && Config::IsOpen()) OpenNextSeason();
  if (CheckBattlePassType() == BattlePassType::Opening) return;
  // The ad removal won in the pass ends with the season.
  Data().ActivityNoAd = false;
  Data().Save();
}

// More than a question: it may open a season, and it starts the count-downs. InitBPTimer comes
// after the state test, because outside a season it raises the end event.
bool BattlePassLogic::CheckBattlePassStartGuideCanShow() {
  CheckBattlePassCanOpen();
  InitDoubleTimer();
  if (CheckBattlePassType() != BattlePassType::Opening) return false;
  InitBPTimer();
  return !Data().StartGuide;
}

bool BattlePassLogic::CheckBattlePassOverGuideCanShow() {
  CheckBattlePassCanOpen();
  InitDoubleTimer();
  return CheckBattlePassType() == BattlePassType::ShowResult && !Data().OverGuide;
}

// An offer needs a stage listed in ShowRewardDic, is made once per stage and season, and can still
// come while the results show.
bool BattlePassLogic::CheckGoldenTicketBuyCanShow() const {
  const int stage = GetGoldenTicketBuyLevel();
  if (Data().BuyGoldenTicket || ListExtension::Contains(Data().BuyGoldenGuide, stage)) return false;
  if (std::ranges::none_of(Config::ShowRewardDic, [&](const auto& offer) { return offer.first == stage; }))
    return false;
  const BattlePassType state = CheckBattlePassType();
  return state == BattlePassType::Opening || state == BattlePassType::ShowResult;
}

// This is the PassLevel of the last row paid for, while StageReached is the number shown to the
// player. With NowLevel 5, row 4 is the last one paid, and its stage is 3.
int BattlePassLogic::GetGoldenTicketBuyLevel() const { return Data().NowLevel - 1; }

int BattlePassLogic::StageReached() const { return Data().NowLevel - StartingLevel; }

std::string BattlePassLogic::SeasonName() const {
  constexpr std::array Names{"", "Zoo Animal Season", "Sea Animal Season"};
  const size_t group = Data().NowBattlePassGroupID;
  // Before the first season the name is empty; groups after the listed ones share the last text.
  return group < Names.size() ? Names[group] : "New Season";
}

Sprite BattlePassLogic::SeasonArt(std::string_view name) const {
  // A cloud copy may be in a season that this build has no art for, which must not stop the home screen.
  const std::string own = fmt::format("BattlePassCommon/{}{}", name, Data().NowBattlePassGroupID);
  // Falls back to the art of season 1.
  return Sprite::Load(Sprite::Exists(own) ? own : fmt::format("BattlePassCommon/{}1", name));
}

std::vector<const BattlePassElement*> BattlePassLogic::GetNowShowBattlePassElements() const {
  return RowsOfSeason<BattlePassElement>(Data().NowBattlePassGroupID);
}

// Null past the last row, which is how UpNowLevel and TargetOf notice the end of the track.
const BattlePassElement* BattlePassLogic::GetElementInLevel(int level) const {
  const auto rows = GetNowShowBattlePassElements();
  const auto found = std::ranges::find(rows, level, &BattlePassElement::PassLevel);
  return found == rows.end() ? nullptr : *found;
}

int BattlePassLogic::TargetOf(int level) const {
  const BattlePassElement* row = GetElementInLevel(level);
  return row ? row->StageNum : ChestPrice();
}

// Also true when the season has no rows.
bool BattlePassLogic::CheckBPProgressIsOver() const {
  return std::ranges::all_of(GetNowShowBattlePassElements(),
                             [](const auto* row) { return row->PassLevel < Data().NowLevel; });
}

bool BattlePassLogic::CheckItemisOpenLockByID(const BattlePassElement& row) const {
  return row.PassLevel < Data().OldLevel;
}

bool BattlePassLogic::CheckFreeItemIsGetByID(const BattlePassElement& row) const {
  // The list is kept across seasons, so an Id must be unique in the whole table, not just within
  // its group.
  return ListExtension::Contains(Data().FreeItemListGet, row.Id);
}

bool BattlePassLogic::CheckGoldenItemIsGetByID(const BattlePassElement& row) const {
  return ListExtension::Contains(Data().GoldenItemListGet, row.Id);
}

bool BattlePassLogic::IsClaimed(const BattlePassElement& row, PassSide side) const {
  return side == PassSide::Free ? CheckFreeItemIsGetByID(row) : CheckGoldenItemIsGetByID(row);
}

// Says nothing about whether the reward was claimed already; CanClaim adds that.
bool BattlePassLogic::IsWithinReach(const BattlePassElement& row, PassSide side) const {
  return CheckItemisOpenLockByID(row) && (side == PassSide::Free || Data().BuyGoldenTicket);
}

bool BattlePassLogic::CanClaim(const BattlePassElement& row, PassSide side) const {
  return IsWithinReach(row, side) && !IsClaimed(row, side);
}

bool BattlePassLogic::CheckCanShowGetReward() const {
  return std::ranges::any_of(GetNowShowBattlePassElements(), [this](const auto* row) {
    return CanClaim(*row, PassSide::Free) || CanClaim(*row, PassSide::Golden);
  });
}

void BattlePassLogic::UpNowLevel() {
  BattlePassData& data = Data();
  // Rows paid for by earlier calls unlock here, even when this call raises nothing.
  data.OldLevel = data.NowLevel;
  // With NowLevel 3, 25 points and rows that cost 10, rows 3 and 4 are paid: NowLevel becomes 5, 5
  // points are left, and OldLevel stays 3.
  while (const BattlePassElement* row = GetElementInLevel(data.NowLevel)) {
    if (data.GetBadgeNum < row->StageNum) break;
    data.GetBadgeNum -= row->StageNum;
    ++data.NowLevel;
    Log::Info("升级了");
  }
  if (data.NowLevel != data.OldLevel) {
    BattlePassUnlockTrackEvent{.BattlePassId = data.NowBattlePassGroupID,
                               .BattlePassStage = StageReached(),
                               .LeftTime = SecondsLeft()}
        .Trigger();
  }
  // Saved even without a new level, since a caller such as Grant has just added points.
  data.Save();
}

int BattlePassLogic::GetAllValueByType(PassReward type, int belowLevel) const {
  int total = 0;
  for (const BattlePassElement* row : GetNowShowBattlePassElements()) {
    // The bound itself is left out: below level 5, rows 1 to 4 count.
    if (row->PassLevel >= belowLevel) continue;
    for (const PassEntry& entry : PassTrack::Of(*row, PassSide::Golden).entries) {
      if (entry.type == type) total += entry.amount;
    }
  }
  return total;
}

int BattlePassLogic::ChestPrice() const {
  const PassChestElement* row = GetTable<PassChestTable>().GetElement(ChestPriceRow);
  if (!row) throw Error("the table PassChest has no row {}", ChestPriceRow);
  return row->StageNum;
}

bool BattlePassLogic::IsChestReady() const {
  return Data().BuyGoldenTicket && Data().GetBadgeNum >= ChestPrice();
}

std::vector<const PassChestElement*> BattlePassLogic::GetBattlePassRewardListElements() const {
  return RowsOfSeason<PassChestElement>(Data().NowBattlePassGroupID);
}

void BattlePassLogic::GetOnceExtraBoxReward() {
  // Too few points are logged and left alone, so the balance does not fall below 0. Saving is left
  // to OpenChest.
  if (Data().GetBadgeNum < ChestPrice()) return Log::Error("出问题了多减了一次数据");
  Data().GetBadgeNum -= ChestPrice();
}
