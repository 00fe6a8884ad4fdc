/*
 * Names the race, wheel and ticket records and lists what each logs. League, Times and GroupId are
 * listed together for the start, the finish and the opening of a coin spin, so that those entries
 * can be traced to one race.
 */
#include "track/RaceEvents.h"

#include "track/DefineRecord.h"

DEFINE_RECORD(WeekendActivityStartTrackEvent, WeekendActivityStart, WeekendActivityType, League, Times,
              GroupId);
DEFINE_RECORD(WeekendActivityFinishTrackEvent, WeekendActivityFinish, WeekendActivityType, League, Times,
              GroupId, Score, Rank, RewardStage, LeagueChange, LevelNum, SpinTicketNum, SpinRVNum);
DEFINE_RECORD(WeekendActivityStageRewardTrackEvent, WeekendActivityStageReward, RewardCash, HintNum,
              SuperHintNum, Stage);
DEFINE_RECORD(WeekendActivityRankRewardTrackEvent, WeekendActivityRankReward, RewardCash, Rank);
DEFINE_RECORD(WeekendActivitySpinCoinOpenTrackEvent, WeekendActivitySpinCoinOpen, WeekendActivityType, League,
              Times, GroupId);
DEFINE_RECORD(WeekendActivitySpinRewardTrackEvent, WeekendActivitySpinReward, RewardCash, HintNum,
              SuperHintNum);
DEFINE_RECORD(WeekendActivitySpinCoinRVClickTrackEvent, WeekendActivitySpinCoinRVClick);
DEFINE_RECORD(TicketEvent, Ticket);
// The event is called TaskMedalNum, not TaskMedal as the class suggests, and a listener by name
// must use that.
DEFINE_RECORD(TaskMedalTrackEvent, TaskMedalNum);
