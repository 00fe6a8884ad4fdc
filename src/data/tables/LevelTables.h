/*
 * Lays out the rows for levels, chapters, the loop that repeats them and the daily challenge.
 * ChapterElement and InfinityChapterElement have the same columns but stay separate types, because
 * the registry finds a table by its type.
 */
#pragma once

#include "data/tables/GameTable.h"
#include "data/tables/TableBase.h"

struct LevelElement : ElementBase {
  int Id = 0;
  std::string Theme;
  MEMBERS(LevelElement, Id, Theme);

  // The row does not hold the map: each call reads and decrypts it again and may throw, so keep
  // the result instead of calling this repeatedly.
  std::string Map() const;
};
using LevelTable = Table<LevelElement>;

struct ChapterElement : ElementBase {
  int Id = 0;
  int BeginLevel = 0;
  int EndLevel = 0;
  int Reward = 0;
  int CardNum = 0;
  MEMBERS(ChapterElement, Id, BeginLevel, EndLevel, Reward, CardNum);

  // Both ends count: a chapter from 11 to 20 holds 11 and 20, but not 21.
  bool Holds(int level) const { return BeginLevel <= level && level <= EndLevel; }
};
using ChapterTable = Table<ChapterElement>;

// The loop of levels that repeats after the last one.
struct InfinityLvlElement : ElementBase {
  int Id = 0;
  int LevelId = 0;
  MEMBERS(InfinityLvlElement, Id, LevelId);
};
using InfinityLvlTable = Table<InfinityLvlElement>;

// That loop's chapters; levels count from 1 at its start.
struct InfinityChapterElement : ElementBase {
  int Id = 0;
  int BeginLevel = 0;
  int EndLevel = 0;
  int Reward = 0;
  int CardNum = 0;
  MEMBERS(InfinityChapterElement, Id, BeginLevel, EndLevel, Reward, CardNum);
};
using InfinityChapterTable = Table<InfinityChapterElement>;

// A daily-challenge puzzle.
struct DCLevelElement : ElementBase {
  int Id = 0;
  int Day = 0;
  int Step = 0;
  std::string Theme;
  MEMBERS(DCLevelElement, Id, Day, Step, Theme);

  std::string Map() const;
};
using DCLevelTable = Table<DCLevelElement>;
