/*
 * Holds the rules of the daily challenge: which puzzles a date has, what a month's chests need,
 * how a date is started and when a tip is due. DCData supplies stars and order, and EnterCopy
 * passes the chosen puzzles to the board through BattleData.
 */
#include "live/challenge/ChallengeRules.h"

#include "core/DateTimeUtil.h"
#include "core/GameConfig.h"
#include "data/tables/GameTable.h"
#include "data/tables/LevelTables.h"
#include "live/challenge/DCData.h"
#include "live/challenge/DCLevelArchive.h"
#include "live/challenge/DailyChanllengeModule.h"
#include "play/BattleData.h"
#include "play/board/GameLogicCtrl.h"

namespace GameLogic {

// For 1 February 2024 this is 1 March minus 1 February, 29 days.
int GetthisMonthHaveCountDay(DateTime date) { return (date.AddMonths(1) - date).Days(); }

int GetthisMonthFirstDayOfWeek(DateTime date) { return static_cast<int>(date.DayOfWeek()); }

DayStanding CheckIsToday(DateTime date) {
  const DateTime today = DateTimeUtil::Now().Date();
  if (date.Date() == today) return DayStanding::Today;
  return date.Date() > today ? DayStanding::Future : DayStanding::Past;
}

std::vector<std::shared_ptr<const DCLevelElement>> GetDCLevelElementByDay(DateTime date) {
  const auto& rows = GetTable<DCLevelTable>().GetAllElement();
  int lastDay = 1;
  for (const DCLevelElement& row : rows) lastDay = std::max(lastDay, row.Day);
  // Starts over when the table runs out: with 30 days in it, place 30 gets day 30, 31 gets day 1
  // and 65 gets day 5. Since lastDay is at least 1, an empty table causes no division by zero.
  const int day = (DCData::Get().GetIndexByTime(date.DateKey()) - 1) % lastDay + 1;

  std::vector<std::shared_ptr<const DCLevelElement>> puzzles;
  for (const DCLevelElement& row : rows) {
    if (row.Day == day) puzzles.push_back(std::make_shared<DCLevelElement>(row));
  }
  return puzzles;
}

OrderedMap<int, int> GetMonthIndexAndReward(DateTime monthStart) {
  OrderedMap<int, int> chests;
  for (const auto& [days, coins] : GameConfig::DC::Star2Cash) {
    // Capped at the month's length, so a chest for 30 days needs 28 in a February of 28.
    chests.emplace(std::min(days, GetthisMonthHaveCountDay(monthStart)), coins);
  }
  return chests;
}

void EnterCopy(DateTime date) {
  auto puzzles = GetDCLevelElementByDay(date);
  // The stars double as the index of the next puzzle: two stars lead to the third. NotStarted is
  // -1 and is raised to 0.
  const int stars = std::max(DCData::Get().CheckProgress(date), 0);
  if (stars >= std::min<int>(puzzles.size(), DCData::MaxStars)) {
    return GetModule<DailyChanllengeModule>()->StartModule();
  }

  // The board's data must be complete before StartModule.
  BattleData& battle = BattleData::Instance();
  battle.OldCash = PlayerData::Get().Cash;
  battle.CopyType = PuzzleMode::DailyChallenge;
  battle.DCLevelList = std::move(puzzles);
  battle.ChallengeIndex = stars;
  battle.ChallengeDay = date;
  battle.mDCLevelArchive = std::make_shared<DCLevelArchive>(date.DateKey());

  GameLogicCtrl& board = GameLogicCtrl::Get();
  board.SetAniSpeed(1);
  board.StartModule();
  board.CheckShopGiftBtnOpen();

  // LastPlayDate serves the reminder, which asks about today alone, so playing a past date leaves
  // it unchanged.
  if (CheckIsToday(date) != DayStanding::Today) return;
  DCData::Get().LastPlayDate = date.DateKey();
  DCData::Get().Save();
}

int CheckDailyChallengeTsCanShow() {
  constexpr int LevelsBeforeReminder = 2;
  const DCData& record = DCData::Get();
  const int level = PlayerData::Get().Level;
  if (level == GameConfig::DC::UnlockLevel)
    return record.IsNewFeatureShowed ? NoChallengeTip : ChallengeUnlockTip;
  if (level < GameConfig::DC::UnlockLevel ||
      BattleData::Instance().DailChallengeOpenTime < LevelsBeforeReminder) {
    return NoChallengeTip;
  }
  const DateTime today = DateTimeUtil::Now();
  // Both are checked because a board may have been opened today without a star to show for it.
  const bool isUntouched =
      record.LastPlayDate != today.DateKey() && record.CheckProgress(today) == DCData::NotStarted;
  return isUntouched ? ChallengeReminderTip : NoChallengeTip;
}

}  // namespace GameLogic
