#pragma once

#include "data/save/Storage.h"

// The battle pass's current season. Times are local.
class BattlePassData : public MainRecord<BattlePassData> {
 public:
  int NowLevel = 1;     // The rows below it are paid for.
  int OldLevel = 1;     // The rows below it have been shown to unlock, and can be claimed.
  int GetBadgeNum = 0;  // Points not yet spent.
  int GetExtraBoxNum = 0;
  bool BuyGoldenTicket = false;
  bool ActivityNoAd = false;
  bool StartGuide = false;
  bool OverGuide = false;
  bool FreeGuide = false;
  bool GoldenGuide = false;
  int NowBattlePassGroupID = 0;     // 0 before the first season.
  std::vector<int> BuyGoldenGuide;  // The stages at which the golden ticket was offered.
  DateTime StartTime;
  DateTime EndTime;
  DateTime ShowResultTime;
  DateTime NextCanOpenTime;
  DateTime FourOverTime;  // The ends of the points multipliers; unset when none runs.
  DateTime DoubleOverTime;
  std::vector<int> FreeItemListGet;  // The ids of the rows claimed, in every season.
  std::vector<int> GoldenItemListGet;
  MEMBERS(BattlePassData, NowLevel, OldLevel, GetBadgeNum, GetExtraBoxNum, BuyGoldenTicket, ActivityNoAd,
          StartGuide, OverGuide, FreeGuide, GoldenGuide, NowBattlePassGroupID, BuyGoldenGuide, StartTime,
          EndTime, ShowResultTime, NextCanOpenTime, FourOverTime, DoubleOverTime, FreeItemListGet,
          GoldenItemListGet);
};
