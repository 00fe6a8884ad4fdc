#pragma once

#include "data/tables/GameTable.h"
#include "data/tables/TableBase.h"

// A level of a season, with its free and its golden track.
struct BattlePassElement : ElementBase {
  int Id = 0;
  int GroupId = 0;
  int PassLevel = 0;
  int StageNum = 0;
  std::vector<int> FreeType;
  std::vector<int> FreeRewardNum;
  std::string FreeIcon;
  std::string FreeBg;
  int FreeDescType = 0;
  std::string FreeDesc;
  std::vector<int> GoldType;
  std::vector<int> GoldRewardNum;
  std::string GoldIcon;
  std::string GoldBg;
  int GoldDescType = 0;
  std::string GoldDesc;
  MEMBERS(BattlePassElement, Id, GroupId, PassLevel, StageNum, FreeType, FreeRewardNum, FreeIcon, FreeBg,
          FreeDescType, FreeDesc, GoldType, GoldRewardNum, GoldIcon, GoldBg, GoldDescType, GoldDesc);
};
using BattlePassTable = Table<BattlePassElement>;

// What a chest beyond a season's last level may hold.
struct PassChestElement : ElementBase {
  int Id = 0;
  int GroupId = 0;
  int StageNum = 0;
  int RewardType = 0;
  int RewardNum = 0;
  int RewardWeight = 0;
  MEMBERS(PassChestElement, Id, GroupId, StageNum, RewardType, RewardNum, RewardWeight);
};
using PassChestTable = Table<PassChestElement>;
