#pragma once

#include "analytics/Tracker.h"

// Writes log rows to the game server. Start-up does not make one; only a developer's tool does.
class ServerTracker : public Tracker {
 public:
  void Init();

 private:
  void RegisterEvents();
  void OnLevelStart();
  void OnLevelFinish();
  void OnHint(const HintTrackEvent& e);
  void OnSuperHint(const SuperHintTrackEvent& e);
  void OnDCPlayExpire(const DCPlayExpireEvent& e);
  void OnIAPBuySucc(const IAPBuySuccTrackEvent& e);
  void OnPlayerInit(const PlayerInitTrackEvent& e);
  void OnDailyReward(const DailyRewardTrackEvent& e);
  void OnChapterReward(const ChapterRewardTrackEvent& e);
  void OnRewardedAdReward(const RewardedAdRewardTrackEvent& e);
  void OnRateReward(const RateRewardTrackEvent& e);
  void OnDCReward(const DCRewardTrackEvent& e);
  void OnCoinReward(const CoinRewardTrackEvent& e);
  void OnButterflyReward(const ButterflyRewardTrackEvent& e);
  void OnMembershipDailyReward(const MembershipDailyRewardTrackEvent& e);
  void OnMembershipFirst(const MembershipFirstTrackEvent& e);
  void OnInterstitialAd(const InterstitialAdTrackEvent& e);
  void OnRewardedAd(const RewardedAdTrackEvent& e);

  // Each row is sent in the background, in the order the rows were built.
  static void LogLevelStart();
  static void LogDCLevelStart();
  static void LogLevelFinish();
  static void LogDCLevelFinish();
  // Amounts are positive for what was spent.
  static void LogCash(const std::string& type, const std::string& param, int costCash);
  static void LogItem(ItemKind kind, const std::string& type, const std::string& param, int costNum);
  static void LogHint(const std::string& hintLetter, const std::string& hintPos);
  static void LogDCHint(const std::string& hintLetter, const std::string& hintPos);
  static void LogInterstitialAd(int64_t showTime);
  static void LogRewardedAd(int64_t showTime, int64_t earnedRewardTime);
  // The rows of any reward.
  static void LogGain(const Gain& gain);
  static void LogHintUse(const HintUse& hint);
};
