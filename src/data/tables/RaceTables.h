/*
 * Lays out the rows for rank rewards, rank groups and nicknames, each filled from its cells in the
 * order of MEMBERS.
 */
#pragma once

#include "data/tables/GameTable.h"
#include "data/tables/TableBase.h"

struct RankRewardElement : ElementBase {
  int Id = 0;
  int EventType = 0;
  int MinRank = 0;
  int MaxRank = 0;
  int CashNum = 0;
  int MedalType = 0;
  MEMBERS(RankRewardElement, Id, EventType, MinRank, MaxRank, CashNum, MedalType);
};
using RankRewardTable = Table<RankRewardElement>;

// Ranks up to RankUp are promoted; those after MinRank, up to RankDown, relegated.
struct RankGroupElement : ElementBase {
  int Id = 0;
  int RankLevel = 0;
  // With RankUp 3, MinRank 10 and RankDown 15, ranks 1 to 3 rise, 4 to 10 stay and 11 to 15 fall.
  int RankUp = 0;
  int MinRank = 0;
  int RankDown = 0;
  MEMBERS(RankGroupElement, Id, RankLevel, RankUp, MinRank, RankDown);
};
using RankGroupTable = Table<RankGroupElement>;

struct NickNameElement : ElementBase {
  int Id = 0;
  std::string NickName;
  MEMBERS(NickNameElement, Id, NickName);
};
using NickNameTable = Table<NickNameElement>;
