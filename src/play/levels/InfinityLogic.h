#pragma once

#include "play/Logic.h"

struct ChapterElement;
struct LevelElement;

// Past the last level the maps and the chapters go round in loops, while their numbers keep counting.
class InfinityLogic : public Logic<InfinityLogic> {
 public:
  static constexpr int PlayersLevel = -1;

  void Init();

  bool isInfinity(int level) const;
  bool isInfinityChapter(int chapterId) const { return chapterId > maxChapter; }

  // The table level whose map it plays.
  int getLevelIdByInfinityLevel(int infinityLevel) const;
  // These two answer null for a table level.
  std::shared_ptr<const LevelElement> getInfinityLevel(int infinityLevel) const;
  std::shared_ptr<const ChapterElement> getInfinityLevelByLevelElement(const LevelElement& level) const;

  // These take any number, in the tables or beyond. A row that the tables lack is null.
  std::shared_ptr<const LevelElement> GetLevelElement(int level) const;
  std::shared_ptr<const ChapterElement> getInfinityChapterElement(int chapterIndex) const;
  int getCardNumByChapterIndex(int index) const;

 private:
  int maxLevel = 0;
  int maxChapter = 0;
  int infinityLevelLoopCount = 0;
  int infinityChapterLoopCount = 0;
  int infinityChapterLoopLevelCount = 0;
};
