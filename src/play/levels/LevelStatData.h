#pragma once

#include "data/save/Storage.h"

// The statistics of one level.
struct LevelStatInfo {
  int Time = 0;  // Seconds in the foreground.
  int HintNum = 0;
  int SuperHintNum = 0;
  int GainCash = 0;
  int WordWrongNum = 0;
  int StartTimes = 0;
  MEMBERS(LevelStatInfo, Time, HintNum, SuperHintNum, GainCash, WordWrongNum, StartTimes);

  void Reset() { *this = {}; }
  std::string ToString() const;
};

class LevelStatData : public MainRecord<LevelStatData> {
 public:
  int Version = 1;
  std::map<int, LevelStatInfo> Level2StatInfo;  // A daily-challenge puzzle is under its negated id.
  MEMBERS(LevelStatData, Version, Level2StatInfo);
};
