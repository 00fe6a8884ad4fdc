/*
 * Lays out the rows of two goal tables, daily tasks and achievements. Each row is filled from its
 * cells in the order of MEMBERS, so that list, not the order of the fields, must follow the
 * columns of the exported table.
 */
#pragma once

#include "data/tables/GameTable.h"
#include "data/tables/TableBase.h"

struct DailyTaskElement : ElementBase {
  int Id = 0;
  int MissionDiff = 0;
  int MissionGroup = 0;
  int MissionType = 0;
  int PaidTrigger = 0;
  int MissionLevel = 0;
  /* Cut at "|", so "5|10" gives 5 and 10. An empty cell gives an empty list, so check the size
     before indexing. */
  std::vector<int> MissionNum;
  int RewardType = 0;
  std::vector<int> RewardNum;
  std::string Description;
  int EnterUi = 0;
  std::string PicName;
  int WeightJudge = 0;
  int FirstMission = 0;
  MEMBERS(DailyTaskElement, Id, MissionDiff, MissionGroup, MissionType, PaidTrigger, MissionLevel, MissionNum,
          RewardType, RewardNum, Description, EnterUi, PicName, WeightJudge, FirstMission);
};
using DailyTaskTable = Table<DailyTaskElement>;

struct AchievementElement : ElementBase {
  int Id = 0;
  int AchievementOrder = 0;
  int AchievementType = 0;
  int AchievementNum = 0;
  int RewardType = 0;
  int RewardNum = 0;
  std::string Description;
  int EnterUi = 0;
  std::string PicName;
  MEMBERS(AchievementElement, Id, AchievementOrder, AchievementType, AchievementNum, RewardType, RewardNum,
          Description, EnterUi, PicName);
};
using AchievementTable = Table<AchievementElement>;
