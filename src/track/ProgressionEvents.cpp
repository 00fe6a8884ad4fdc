/*
 * Names the goal and card records and lists their logged members. TaskId, TaskDiff and GoalType
 * are listed for both daily-task records, so that a reward can be matched to its completion in the
 * log.
 */
#include "track/ProgressionEvents.h"

#include "track/DefineRecord.h"

DEFINE_RECORD(TaskCompleteTrackEvent, TaskComplete);
DEFINE_RECORD(DailyTaskCompleteTrackEvent, DailyTaskComplete, TaskId, TaskDiff, GoalType);
DEFINE_RECORD(DailyTaskRewardTrackEvent, DailyTaskReward, RewardCash, HintNum, SuperHintNum, TicketNum,
              TaskId, TaskDiff, GoalType);
DEFINE_RECORD(AchievementRewardTrackEvent, AchievementReward, RewardCash, HintNum, SuperHintNum, TicketNum,
              AchievementId);
DEFINE_RECORD(CollectCardTrackEvent, CollectCard, cardNum);
DEFINE_RECORD(DrawCardsEvent, DrawCards, CostCash);
