#pragma once

#include "analytics/Tracker.h"
#include "track/AppEvents.h"

// Reports to the vendor's service in its coded keys; not in the Amazon edition.
class UpltvTracker : public Tracker {
 public:
  void Init();

 private:
  void InitUpltv();
  void RegisterEvents();

  void OnAppOpen();
  void OnEnterForeground();
  void OnEnterBackground();
  void OnLevelStart();
  void OnLevelFinish(const LevelFinishTrackEvent& e);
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
  void OnWeekendActivityStageReward(const WeekendActivityStageRewardTrackEvent& e);
  void OnWeekendActivityRankReward(const WeekendActivityRankRewardTrackEvent& e);
  void OnLuckySpinReward(const LuckySpinRewardTrackEvent& e);
  void OnATTReward(const ATTRewardTrackEvent& e);
  void OnInterstitialAd(const InterstitialAdTrackEvent& e);
  void OnIAPReceipt(const IAPReceiptTrackEvent& e);
  void OnOpenShopUI(const OpenShopUITrackEvent& e);
  void OnCloseShopUI();
  void OnClickShopItem(const ClickShopItemTrackEvent& e);
  void OnOpenLimitedSaleUI(const OpenLimitedSaleUITrackEvent& e);
  void OnCloseLimitedSaleUI();
  void OnClickLimitedSaleItem(const ClickLimitedSaleItemTrackEvent& e);
  void OnOpenRemoveAdUI(const OpenRemoveAdUITrackEvent& e);
  void OnCloseRemoveAdUI();
  void OnClickRemoveAdItem(const ClickRemoveAdItemTrackEvent& e);
  void OnOpenMembershipUI(const OpenMembershipUITrackEvent& e);
  void OnCloseMembershipUI();
  void OnClickMembershipItem(const ClickMembershipItemTrackEvent& e);
  void OnOpenSimpleShopUI(const OpenSimpleShopUITrackEvent& e);
  void OnCloseSimpleShopUI();
  void OnClickSimpleShopItem(const ClickSimpleShopItemTrackEvent& e);

  static void LogAppOpen();
  static void GuestLogin();
  static void LogPlayerInfo();
  static void InitDurationReport();
  static void LogLevelStart();
  static void LogLevelFinish();
  static void LogWeekendActivity(const LevelFinishTrackEvent& finish);
  // Positive for coins spent.
  static void LogCash(const std::string& type, const std::string& param, int amount);
  // Negative for items gained.
  static void LogItem(ItemKind kind, const std::string& type, int count);
  // The cash row and the item rows of any reward.
  static void LogGain(const Gain& gain);
  void LogIapBuySucc(const std::string& productId, const std::string& transactionId) const;
  static void LogReceipt(const std::string& receipt);
  static void LogInterstitialAd(bool isFilled, const std::string& reason);
  static void LogRewardedAd(const std::string& source);
  static void LogTotalAdNum();
  // Each shop screen has its own parameters and open time.
  void LogOpenUI(const std::string& from, const char* ui, Properties& params, int64_t& openTime);
  void LogCloseUI(const Properties& params, int64_t openTime);
  void LogClickItem(const Properties& params, const std::string& itemName);

  // Device-clock milliseconds of each shop screen's latest opening.
  int64_t openShopUITime = 0, openLimitedSaleUITime = 0, openRemoveAdUITime = 0, openMembershipUITime = 0,
          simpleShopUITime = 0;
  // What each shop screen's latest opening sent.
  Properties shopParams, limitedSaleParams, removeAdParams, membershipParams, simpleShopParams;
  // The screen on which an item was last clicked.
  Properties buySuccParams;
  // Of the first opening of any shop screen since the last close.
  DateTime openShopTime;
};
