/*
 * Reports a weekend race from start to finish, with its stage and rank rewards and its wheel. The
 * start and finish records repeat the members that tell one race from another, and the finish adds
 * the result. The reward records do not carry those members, so on their own they do not say which
 * race they belong to.
 */
#pragma once

#include "live/race/WeekendActivityType.h"
#include "track/TrackEvent.h"

// The events of the weekend race and its wheel. Times is the race's edition; stages count from 1.

enum class WeekendActivityLeagueChange { Up, NoChange, Down };

struct WeekendActivityStartTrackEvent : TrackRecord<WeekendActivityStartTrackEvent> {
  ::WeekendActivityType WeekendActivityType{};
  int League = 0;
  int Times = 0;
  int GroupId = 0;
};

struct WeekendActivityFinishTrackEvent : TrackRecord<WeekendActivityFinishTrackEvent> {
  ::WeekendActivityType WeekendActivityType{};
  int League = 0;  // The one that the race was played in.
  int Times = 0;
  int GroupId = 0;
  int Score = 0;
  int Rank = 0;
  // As stages count from 1 here, the default 0 names no stage, whereas in the midweek records 0 is
  // the first one.
  int RewardStage = 0;
  // Up is the first value, so a finish that leaves this unset reports a promotion. Pass NoChange
  // when the league stays the same.
  WeekendActivityLeagueChange LeagueChange{};
  int LevelNum = 0;
  int SpinTicketNum = 0;
  int SpinRVNum = 0;
};

struct WeekendActivityStageRewardTrackEvent : TrackRecord<WeekendActivityStageRewardTrackEvent> {
  int RewardCash = 0;
  int HintNum = 0;
  int SuperHintNum = 0;
  int Stage = 0;
};

struct WeekendActivityRankRewardTrackEvent : TrackRecord<WeekendActivityRankRewardTrackEvent> {
  int RewardCash = 0;
  int Rank = 0;
};

struct WeekendActivitySpinCoinOpenTrackEvent : TrackRecord<WeekendActivitySpinCoinOpenTrackEvent> {
  ::WeekendActivityType WeekendActivityType{};
  int League = 0;
  int Times = 0;
  int GroupId = 0;
};

struct WeekendActivitySpinRewardTrackEvent : TrackRecord<WeekendActivitySpinRewardTrackEvent> {
  int RewardCash = 0;
  int HintNum = 0;
  int SuperHintNum = 0;
};

struct WeekendActivitySpinCoinRVClickTrackEvent : TrackRecord<WeekendActivitySpinCoinRVClickTrackEvent> {};
struct TicketEvent : TrackRecord<TicketEvent> {};
struct TaskMedalTrackEvent : TrackRecord<TaskMedalTrackEvent> {};
