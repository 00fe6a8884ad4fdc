#pragma once

#include "data/save/Storage.h"
#include "live/midweek/MidWeekKind.h"

// The current or coming mid-week activity. Times are local.
class MidWeekActivityData : public MainRecord<MidWeekActivityData> {
 public:
  DateTime MidWeekOpenTime;
  DateTime MidWeekEndTime;
  MidWeekKind MidWeekType = MidWeekKind::Flower;
  int MindWeekScore = 0;
  int MindWeekRewardIndex = -1;  // The last stage reached.
  int BeginStartLevel = -1;      // The player's level at the first points.
  int Version = 1;
  bool IsTsStartActivity = false;  // The start pop-up has been shown.
  MEMBERS(MidWeekActivityData, MidWeekOpenTime, MidWeekEndTime, MidWeekType, MindWeekScore,
          MindWeekRewardIndex, BeginStartLevel, Version, IsTsStartActivity);
};
