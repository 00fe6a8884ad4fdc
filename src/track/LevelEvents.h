#pragma once

#include "live/race/WeekendActivityType.h"
#include "track/TrackEvent.h"

// The events of the level in play. A position is the text "column|row".

// The three fields are set for a daily-challenge puzzle only.
struct LevelStartTrackEvent : TrackRecord<LevelStartTrackEvent> {
  std::optional<std::string> YmdDate;
  int Step = 0;  // From 1.
  bool IsToday = false;
};

// Fired before the player's level and the daily-challenge progress move on.
struct LevelFinishTrackEvent : TrackRecord<LevelFinishTrackEvent> {
  bool IsNoError = false;
  std::optional<std::string> YmdDate;
  int Step = 0;
  bool IsToday = false;
  ::WeekendActivityType WeekendActivityType{};  // This and the rest: only if the level counts for a race.
  int League = 0;
  int Times = 0;
  int Score = 0;
  int TotalScore = 0;
  int RewardStage = 0;
};

struct LevelUpTrackEvent : TrackRecord<LevelUpTrackEvent> {};
struct LevelQuitTrackEvent : TrackRecord<LevelQuitTrackEvent> {};

struct HintTrackEvent : TrackRecord<HintTrackEvent> {
  int CostCash = 0;
  bool IsUseCash = false;  // Also true for a hint that a card privilege made free.
  std::string HintLetter;
  std::string Pos;
  std::string FallbackLetter;
  std::string SelectedWord;
  std::string OtherWord;
};

struct SuperHintTrackEvent : TrackRecord<SuperHintTrackEvent> {
  int CostCash = 0;
  bool IsUseCash = false;
  std::vector<std::string> HintLetters;
  std::vector<std::string> Poses;
};

struct MoveSelectTrackEvent : TrackRecord<MoveSelectTrackEvent> {
  std::string FromPos;
  std::string ToPos;
  std::string SelectedWord;
  std::string OtherWord;
};

struct FillInLetterTrackEvent : TrackRecord<FillInLetterTrackEvent> {
  std::string FillInLetter;
  std::string Pos;
  std::string FallbackLetter;
  std::string SelectedWord;
  std::string OtherWord;
};

struct FallbackLetterTrackEvent : TrackRecord<FallbackLetterTrackEvent> {
  std::string FallbackLetter;
  std::string Pos;
  std::string SelectedWord;
  std::string OtherWord;
};

struct WrongWordTrackEvent : TrackRecord<WrongWordTrackEvent> {
  std::string RightWord;
  std::string WrongWord;
  std::vector<int> ActiveIdxes;  // The places in the word that the player filled.
};

struct RightWordTrackEvent : TrackRecord<RightWordTrackEvent> {
  std::string RightWord;
};

struct TaskComboScoreTrackEvent : TrackRecord<TaskComboScoreTrackEvent> {
  int ComboNum = 0;
};

// Once for each gold cell.
struct CoinRewardTrackEvent : TrackRecord<CoinRewardTrackEvent> {
  int RewardCash = 0;
};

struct ButterflyRewardTrackEvent : TrackRecord<ButterflyRewardTrackEvent> {
  int RewardCash = 0;
};

struct ChapterRewardTrackEvent : TrackRecord<ChapterRewardTrackEvent> {
  int Chapter = 0;
  int RewardCash = 0;
};
