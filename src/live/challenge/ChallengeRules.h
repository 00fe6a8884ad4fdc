#pragma once

#include "core/Prelude.h"

struct DCLevelElement;

enum class DayStanding { Past, Today, Future };

namespace GameLogic {

inline constexpr int NoChallengeTip = -1, ChallengeUnlockTip = 0, ChallengeReminderTip = 1;

// Both are meant for the first of a month: its length, and the blanks before it in a week from Sunday.
int GetthisMonthHaveCountDay(DateTime date);
int GetthisMonthFirstDayOfWeek(DateTime date);
DayStanding CheckIsToday(DateTime date);

// The puzzles go by the order in which the player started dates, not by the calendar.
std::vector<std::shared_ptr<const DCLevelElement>> GetDCLevelElementByDay(DateTime date);
// The month's chests: starred days needed, and coins.
OrderedMap<int, int> GetMonthIndexAndReward(DateTime monthStart);

// Starts the date's next puzzle; opens the calendar when none is left.
void EnterCopy(DateTime date);
// One of the three tip constants.
int CheckDailyChallengeTsCanShow();

}  // namespace GameLogic
