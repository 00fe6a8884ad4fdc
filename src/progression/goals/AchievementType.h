#pragma once

// The kinds of goal. Tables and saves hold their numbers.
enum class AchievementType {
  BeatLevel = 1,
  UseCash,
  GetCash,
  BeatDCLevel,
  CollectWord,
  UseBoost,
  Good,
  Great,
  Amazing,
  Awesome,
  Excellent,
  Wonderful,
  Spectacular,
  LevelNoError,
  Medal,
  WeekendActivityTopThree,
  LeagueIndex,
  CollectCard,
  FinishMission,
  UseSuperHint,
  WatchRV,
};
