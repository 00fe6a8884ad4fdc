/*
 * Answers what stage the weekend race is in, what its button should show, and what a rank or score
 * earns. The answers are worked out on each call from the saved record, the clock and the tables.
 * Two count-downs shared by the whole file send the update and over events and refresh the board's
 * button when they end. Asking whether a race can show also starts or keeps the closing
 * count-down, so some of these checks are more than plain reads.
 */
#include "live/race/RaceRules.h"

#include "core/CountDown.h"
#include "core/DateTimeUtil.h"
#include "core/GameConfig.h"
#include "data/save/PlayerData.h"
#include "data/tables/RaceTables.h"
#include "data/tables/RewardTables.h"
#include "live/race/WeekendActivityData.h"
#include "play/board/GameLogicCtrl.h"

namespace GameLogic {
namespace {

using GameConfig::WeekendActivity::AppearLevel;
using GameConfig::WeekendActivity::OpenLevel;

CountDown RaceLastDoTimer("racetime", GameEventManager::RaceTimeUpdateEvent,
                          GameEventManager::RaceTimeOverEvent);
CountDown OpenRaceLastDoTimer("Openracetime", GameEventManager::OpenRaceTimeUpdateEvent,
                              GameEventManager::OpenRaceTimeOverEvent);

WeekendActivityData& Record() { return WeekendActivityData::Get(); }

// Both ends are excluded: at the exact moment of EndTime the race is no longer running, and its
// reward can't be fetched yet.
bool IsNowBetween(const DateTime& from, const DateTime& to) {
  const DateTime now = DateTimeUtil::Now();
  return from < now && now < to;
}

bool IsRunning() { return IsNowBetween(Record().BeginTime, Record().EndTime); }
double WholeSecondsUntil(const DateTime& time) {
  return std::floor((time - DateTimeUtil::Now()).TotalSeconds());
}

// Ranks 1 to 3 have their own pictures, 4 to 10 share number 4, 11 to 20 get number 5 and the rest
// number 6. A rank below 1 is shown as 1.
std::string PrizePictureOf(int rank) {
  constexpr int PlainestMedal = 4;
  if (rank > Race::LastRankWithCard) return "badgejinbi6";
  if (rank > Race::LastRankWithMedal) return "badgejinbi5";
  return fmt::format("badgejinbi{}", std::clamp(rank, 1, PlainestMedal));
}

// Goes from the outside in: first the whole span up to ResultEndTime, then the running part, and
// what is left is the results stage. The level is left out here because GetNowRaceType applies it.
RaceState StateByTheClock() {
  if (!CheckActivityInOpenTime()) {
    if (DateTimeUtil::Now() < Record().BeginTime) return RaceState::NotStarted;
    return Record().ResultEndTime < DateTimeUtil::Now() ? RaceState::Over : RaceState::Locked;
  }
  if (!CheckActivityCanShow(Race::PlayersLevel, /*notlevel=*/true)) {
    return CheckjoinRace() ? RaceState::ResultsJoined : RaceState::ResultsNotJoined;
  }
  if (CheckjoinRace()) return RaceState::RunningJoined;
  return Record().Score == 0 ? RaceState::RunningNotJoined : RaceState::RunningUngrouped;
}

}  // namespace

RaceState GetNowRaceType() {
  // Worked out before the level is looked at, so the count-down is kept going for players below
  // AppearLevel too.
  const RaceState state = StateByTheClock();
  return PlayerData::Get().Level < AppearLevel ? RaceState::Locked : state;
}

// The order matters: a player without a group is told so even after the race has ended, and
// IsGetReward is looked at only once the race no longer runs.
RaceButtonState CheckMedalResult() {
  if (PlayerData::Get().Level < OpenLevel) return RaceButtonState::Locked;
  if (!CheckjoinRace()) return RaceButtonState::NotJoined;
  if (CheckActivityCanShow()) return RaceButtonState::Running;
  return Record().IsGetReward ? RaceButtonState::RewardTaken : RaceButtonState::ResultDue;
}

RaceButtonState CheckCanShowMedalResult() {
  const RaceButtonState state = CheckMedalResult();
  const bool isIdle = state == RaceButtonState::Running || state == RaceButtonState::RewardTaken;
  return isIdle ? RaceButtonState::NothingDue : state;
}

bool CheckActivityInOpenTime() { return IsNowBetween(Record().BeginTime, Record().ResultEndTime); }
bool CheckActivityBtnCanShow() { return PlayerData::Get().Level >= AppearLevel && CheckActivityInOpenTime(); }
bool CheckCanGetRankReward() { return IsNowBetween(Record().EndTime, Record().ResultEndTime); }
bool CheckjoinRace() { return Record().GroupID != WeekendActivityData::NoGroup; }
bool CheckShowFirstTS() { return Record().IsFirst && CheckActivityCanShow(); }

// A yes also starts or keeps the count-down to EndTime; a no leaves it alone. With notlevel set,
// only the clock decides.
bool CheckActivityCanShow(int level, bool notlevel) {
  if (level == Race::PlayersLevel) level = PlayerData::Get().Level;
  if ((level < OpenLevel && !notlevel) || !IsRunning()) return false;
  CheckRaceNeedShowLastTime();
  return true;
}

// Outside the running time each call sends the over event again, so its listeners must stand being
// told more than once.
void CheckRaceNeedShowLastTime() {
  if (IsRunning()) return RaceLastDoTimer.Run(WholeSecondsUntil(Record().EndTime), CheckRaceCanShow);
  GameEventManager::RaceTimeOverEvent.Invoke();
}

void CheckOpenRaceNeedShowLastTime() {
  if (DateTimeUtil::Now() >= Record().BeginTime) return GameEventManager::OpenRaceTimeOverEvent.Invoke();
  // Rounded up: nothing would restart a count-down that ended just before the race began.
  OpenRaceLastDoTimer.Run(WholeSecondsUntil(Record().BeginTime) + 1, CheckRaceCanShow);
}

void CheckRaceCanShow() {
  const Ref<GameLogicCtrl> board = GetModule<GameLogicCtrl>();
  if (board->IsLoaded()) board->RefresMedalBtn(board->RaceGetNum);
}

// Uses the current League, so it must be asked before the move is applied. With RankUp 10, MinRank
// 30 and RankDown 50, rank 10 gives 1, rank 30 gives 0 and rank 31 gives -1. A group that isn't
// full gives 0.
int GetLeagueType(int target) {
  const auto bands =
      GetTable<RankGroupTable>().Where([](const auto& row) { return row.RankLevel == Record().League; });
  if (!Record().IsFullList || bands.empty()) return 0;
  const RankGroupElement& band = *bands.front();
  if (target <= band.RankUp) return 1;
  return target > band.MinRank && target <= band.RankDown ? -1 : 0;
}

// Saves the move but leaves League as it is. LeaguePlayed() subtracts the move, so it is right
// only once League has been changed to match.
int GetCanUpleague() {
  Record().IsLevelUp = GetLeagueType(Record().Rank);
  Record().Save();
  return Record().IsLevelUp;
}

std::string GetLegausName(int legausIndex) {
  constexpr const char* Names[Race::Leagues] = {"Home", "Community", "District", "Town"};
  return legausIndex >= 1 && legausIndex <= Race::Leagues ? Names[legausIndex - 1] : "";
}

const RankRewardElement* GetRankRewardData(WeekendActivityType Type, int Rank) {
  const auto bands = GetTable<RankRewardTable>().Where([&](const RankRewardElement& row) {
    return row.EventType == static_cast<int>(Type) && row.MinRank <= Rank && Rank <= row.MaxRank;
  });
  // Where bands overlap, the later row of the table wins.
  return bands.empty() ? nullptr : bands.back();
}

std::pair<std::string, int> GetRankGoldData(WeekendActivityType Type, int Rank) {
  const RankRewardElement* reward = GetRankRewardData(Type, Rank);
  return {PrizePictureOf(Rank), reward ? reward->CashNum : 0};
}

std::vector<const ProgressRewardElement*> GetRewardElementsByType(WeekendActivityType Type) {
  return GetTable<ProgressRewardTable>().Where([&](const ProgressRewardElement& row) {
    return row.EventType == static_cast<int>(Type) && row.LeagueType == Record().League;
  });
}

float ShareOfChestBar(int score) {
  // Starting from 1 keeps the division valid when the league has no chests. With a highest target
  // of 120, a score of 30 gives 0.25, and 150 is held at 1.
  int last = 1;
  for (const auto* chest : GetRewardElementsByType(Record().Type)) last = std::max(last, chest->TargetNum);
  return Clamp01(static_cast<float>(score) / last);
}

}  // namespace GameLogic
