#pragma once

#include "core/Prelude.h"
#include "data/save/PlayerData.h"

class DCLevelArchive;
struct ChapterElement;
struct DCLevelElement;
struct LevelElement;

enum class PuzzleMode { Regular, DailyChallenge };

// The context of the level in play; not saved. Entering one mode leaves the other's fields as they were.
struct BattleData {
  static BattleData& Instance();

  // Null once the day's puzzles are done.
  const DCLevelElement* DCNowLevelData() const;
  bool IsDailyChallenge() const { return CopyType == PuzzleMode::DailyChallenge; }

  PuzzleMode CopyType = PuzzleMode::Regular;
  int OldCash = 0;                // What coin counters show while coins fly.
  int ThisGetCash = 0;            // The chapter reward that level end has yet to show.
  int DailChallengeOpenTime = 0;  // Regular levels finished in this run with the daily challenge open.

  // Null until the first regular level.
  std::shared_ptr<const ChapterElement> NowChallengeChapter;
  std::shared_ptr<const LevelElement> NowLevelData;
  LevelStanding NowLevelType = LevelStanding::None;
  int nowlevel = 0;  // The player's level on entering.

  std::vector<std::shared_ptr<const DCLevelElement>> DCLevelList;
  std::shared_ptr<DCLevelArchive> mDCLevelArchive;
  DateTime ChallengeDay;
  int ChallengeIndex = 0;  // Also the stars earned that day.
};
