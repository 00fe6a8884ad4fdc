#pragma once

#include "core/DOTimer.h"

struct ProgressRewardElement;

// The mid-week activity runs each Wednesday, as flowers and as cake in turn, unless a battle-pass season
// does.
namespace GameLogic {

inline constexpr int MidWeekStageCount = 5;
inline Ref<DOTimer> MidWeekLastDoTimer;

// Moves the record on to the next event once the stored one has ended.
void GetMidWeekOpenTime();
// The first Wednesday, from the day before `date` on, whose event has not yet ended.
DateTime GetNextWednesday(DateTime date);
bool IsInMidWeekRaceTime();
// For a player of that level; Race::PlayersLevel stands for their own. Moves the record on first.
bool GetMindWeekIsPlaying(int level);
bool CheclMindWeekBtnCanShow();
// Starts or keeps the count-down; raises the end when no event runs.
void CheckMindWeekLastTime();

// The current variant's type in the table "ProgressReward", and its stages.
int MidWeekEventType();
std::vector<const ProgressRewardElement*> GetMidWeekProgressRewards();
// Grants at most one stage, and answers whether it did.
bool AddMidWeekRaceScore(int points);

// The stage reached, or with `islevelup` 1 the one before it.
Sprite GetFlowerBtnImage(int islevelup);
Sprite GetCakeBtnImage(int islevelup);

}  // namespace GameLogic
