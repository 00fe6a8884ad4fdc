#pragma once

// The lasting privilege that a complete set of cards grants.
enum class CardEffectType {
  None,
  NoBreakContinue,
  Hint3timefreeonce,
  UseHintCashLower,
  SuperHintMoreNum,
  OpenExtraDailyTask,
  DailyTaskMoreReward,
  AchievementMoreReward,
  RVMoarReward,
  GoldLevelMoreReward,
  ButterFlyMoreReward,
  ShopCashMoreReward,
  SuperHint3timeFreeonce,
  SuperHintMoreNumPlus,
  UseSuperHintCashLower
};
