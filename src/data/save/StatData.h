/*
 * Holds running totals of play, payments and ad income as plain public members, which change
 * without saving themselves.
 */
#pragma once

#include "data/save/Storage.h"

// Lifetime statistics, which the trackers report and some shop and ad rules read.
class StatData : public MainRecord<StatData> {
 public:
  // AfterLoad leaves a save that already carries this number as it is.
  static constexpr int CurrentVersion = 2;

  int Version = CurrentVersion;
  int AppOpenNum = 0;
  float Dollar = 0;
  int LevelReplayStartNum = 0;
  int LevelReplayFinishNum = 0;
  int HintNum = 0;
  int SuperHintNum = 0;
  int WordWrongNum = 0;
  int WeekendActivityNum = 0;
  int WeekendActivityBestLeague = 0;
  DateTime LastBoughtTime;  // Of a consumable, as is the next.
  float SingleHighestDollar = 0;
  bool IsSubscription = false;
  bool IsSubscriptionPay = false;  // Not a free trial.
  DateTime FirstPayTime;
  int PayNum = 0;
  int SecOnShopUI = 0;
  int ShowInterstitialAdNum = 0;
  int FinishRewardedAdNum = 0;
  float BannerAdDollar = 0;
  float InterstitalAdDollar = 0;
  float RewardedAdDollar = 0;
  float TotalAdDollarDollar = 0;
  // A member missing from this list is not saved, and falls back to its default when a load
  // replaces the record.
  MEMBERS(StatData, Version, AppOpenNum, Dollar, LevelReplayStartNum, LevelReplayFinishNum, HintNum,
          SuperHintNum, WordWrongNum, WeekendActivityNum, WeekendActivityBestLeague, LastBoughtTime,
          SingleHighestDollar, IsSubscription, IsSubscriptionPay, FirstPayTime, PayNum, SecOnShopUI,
          ShowInterstitialAdNum, FinishRewardedAdNum, BannerAdDollar, InterstitalAdDollar, RewardedAdDollar,
          TotalAdDollarDollar);

  // Runs only once the file has been read without error; a missing or unreadable file skips it.
  void AfterLoad() override;
};
