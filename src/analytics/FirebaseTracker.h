/*
 * Declares a tracker whose private handlers receive game events and whose Log methods take either
 * the event or plain values drawn from it. Reward events come in many types, while LogGain takes
 * the one Gain type, so they can share a single way of reporting. RegisterEvents and the handlers
 * are private, which leaves Init as the only entry point this class adds to Tracker.
 */
#pragma once

#include "analytics/FirebaseSDK.h"
#include "analytics/Tracker.h"
#include "track/AppEvents.h"

// Reports screens, levels, the economy and the player's moves to the app analytics service.
class FirebaseTracker : public Tracker {
 public:
  void Init();

 private:
  void RegisterEvents();

  void OnScreen(const ScreenTrackEvent& e);
  // The handlers from here to OnLevelFinish receive no event, so whatever they report has to come
  // from the game's state.
  void OnAppOpen();
  void OnLevelUp();
  void OnLevelStart();
  void OnLevelFinish();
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
  void OnHint(const HintTrackEvent& e);
  void OnSuperHint(const SuperHintTrackEvent& e);
  void OnDCPlayExpire(const DCPlayExpireEvent& e);
  void OnMoveSelect(const MoveSelectTrackEvent& e);
  void OnFillInLetter();
  void OnFallbackLetter(const FallbackLetterTrackEvent& e);
  void OnWrongWord(const WrongWordTrackEvent& e);
  void OnRightWord(const RightWordTrackEvent& e);
  void OnRemoteConfigFetch(const RemoteConfigFetchTrackEvent& e);
  void OnAdImpressionData(const AdImpressionDataTrackEvent& e);

  void LogScreen(const std::string& screen);
  void LogAppOpen();
  void LogLevelUp();
  void LogLevelStart();
  void LogLevelFinish();
  // The level milestone.
  void LogLevelFinishStringEvent();
  void LogSpendVirtualCurrency(const std::string& type, const std::string& param, int cash);
  void LogEarnVirtualCurrency(const std::string& type, const std::string& param, int cash);
  // The kind is an argument of its own, so hints and super hints can share this method.
  void LogEarnVirtualItem(ItemKind kind, const std::string& type, int num);
  // Coins, then hints and super hints, of any reward.
  void LogGain(const Gain& gain);
  void LogHintTrackEvent(const HintTrackEvent& e);
  void LogMoveSelect(const MoveSelectTrackEvent& e);
  void LogFallbackLetterTrackEvent(const FallbackLetterTrackEvent& e);
  void LogWrongWordTrackEvent(const WrongWordTrackEvent& e);
  void LogRightWordTrackEvent(const RightWordTrackEvent& e);
  void LogRemoteConfigFetch(const RemoteConfigFetchTrackEvent& e);
  // Takes the platform's impression record itself, not the event that OnAdImpressionData receives.
  void LogAdImpressionData(const platform::ImpressionData& data);
  // The parameters, then those of the level in play.
  static Properties AddLevelInfo(const Properties& parameters);

  // Held by value, so it lives exactly as long as the tracker and its full type must be known
  // here.
  FirebaseSDKAnalytics FBSDKA;
};
