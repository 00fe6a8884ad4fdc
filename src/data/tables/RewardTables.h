#pragma once

#include "data/tables/GameTable.h"
#include "data/tables/TableBase.h"

// The range of reward factors: row 1 for payers, row 2 for the rest.
struct UserTypeElement : ElementBase {
  int Id = 0;
  std::vector<float> DailyBonusRatio;
  std::vector<float> ChapterBonusRatio;
  MEMBERS(UserTypeElement, Id, DailyBonusRatio, ChapterBonusRatio);
};
using UserTypeTable = Table<UserTypeElement>;

// Damps coin rewards as the balance, counted in hint prices, grows.
struct CashRewardAdjustElement : ElementBase {
  int Id = 0;
  int HintRatio = 0;
  float RewardRatio = 0;
  MEMBERS(CashRewardAdjustElement, Id, HintRatio, RewardRatio);
};
using CashRewardAdjustTable = Table<CashRewardAdjustElement>;

// A gift, for a balance in the band (From, To] of hint prices.
struct DailyBonusElement : ElementBase {
  int Id = 0;
  int Weight = 0;
  int Type = 0;
  float Reward = 0;
  float HintRatioConditionFrom = 0;
  float HintRatioConditionTo = 0;
  MEMBERS(DailyBonusElement, Id, Weight, Type, Reward, HintRatioConditionFrom, HintRatioConditionTo);
};
using DailyBonusTable = Table<DailyBonusElement>;

// A field of the wheel offered after levels.
struct LuckySpinElement : ElementBase {
  int Id = 0;
  int RewardType = 0;
  int GetMethod = 0;
  int RewardNum = 0;
  int FreeWeight = 0;
  int PaidWeight = 0;
  std::string PicId;
  int Times = 0;
  std::string Desc;
  MEMBERS(LuckySpinElement, Id, RewardType, GetMethod, RewardNum, FreeWeight, PaidWeight, PicId, Times, Desc);
};
using LuckySpinTable = Table<LuckySpinElement>;

// A field of the race's wheel.
struct WeekendLotteryElement : ElementBase {
  int Id = 0;
  int RewardType = 0;
  int RewardNum = 0;
  int FreeWeight = 0;
  int PaidWeight = 0;
  std::string PicId;
  int Times = 0;
  MEMBERS(WeekendLotteryElement, Id, RewardType, RewardNum, FreeWeight, PaidWeight, PicId, Times);
};
using WeekendLotteryTable = Table<WeekendLotteryElement>;

// A stage of the race or of the mid-week activity.
struct ProgressRewardElement : ElementBase {
  int Id = 0;
  int EventType = 0;
  int LeagueType = 0;
  int TargetNum = 0;
  int CashNum = 0;
  int HintNum = 0;
  int SuperHintNum = 0;
  int TicketNum = 0;
  MEMBERS(ProgressRewardElement, Id, EventType, LeagueType, TargetNum, CashNum, HintNum, SuperHintNum,
          TicketNum);
};
using ProgressRewardTable = Table<ProgressRewardElement>;
