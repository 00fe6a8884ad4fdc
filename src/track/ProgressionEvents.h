/*
 * Carries goal completions, goal rewards and card events to the log and the bus. Completing a
 * daily task and being rewarded for it are separate records that share the members describing the
 * task.
 */
#pragma once

#include "progression/goals/AchievementType.h"
#include "track/TrackEvent.h"

// The events of goals and cards.

struct TaskCompleteTrackEvent : TrackRecord<TaskCompleteTrackEvent> {};

struct DailyTaskCompleteTrackEvent : TrackRecord<DailyTaskCompleteTrackEvent> {
  int TaskId = 0;
  int TaskDiff = 0;
  // The empty braces give the enum's zero value, which is reported as if it had been chosen, so
  // set it.
  AchievementType GoalType{};
};

struct DailyTaskRewardTrackEvent : TrackRecord<DailyTaskRewardTrackEvent> {
  int RewardCash = 0;
  int HintNum = 0;
  int SuperHintNum = 0;
  int TicketNum = 0;
  int TaskId = 0;
  int TaskDiff = 0;
  AchievementType GoalType{};
};

struct AchievementRewardTrackEvent : TrackRecord<AchievementRewardTrackEvent> {
  int RewardCash = 0;
  int HintNum = 0;
  int SuperHintNum = 0;
  int TicketNum = 0;
  int AchievementId = 0;
};

struct CollectCardTrackEvent : TrackRecord<CollectCardTrackEvent> {
  int cardNum = 0;
};

struct DrawCardsEvent : TrackRecord<DrawCardsEvent> {
  int CostCash = 0;
};
