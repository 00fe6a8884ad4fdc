/*
 * Mirrors the player's counters and flags as user properties of the analytics service. PlayerInit
 * sends the whole list; after that, an event sends just the property it concerns. Counters are
 * read back from the saved records through Refresh, so they must be updated before their event is
 * raised. Four flags, from IsBought to IsNotification, are instead taken from the event itself.
 */
#include "analytics/FirebasePropertyTracker.h"

#include "analytics/FirebaseSDK.h"
#include "data/save/PlayerData.h"
#include "data/save/SettingData.h"
#include "data/save/StatData.h"

namespace {

// Built afresh on each call, so the values are those of the moment. The names serve as keys for
// Refresh as well.
std::vector<TrackProperty> AllProperties() {
  const PlayerData& player = PlayerData::Get();
  const StatData& stats = StatData::Get();
  return {{"Level", player.Level},
          {"IsBought", player.IsBought()},
          {"IsRemoveAd", player.IsRemoveAd()},
          {"IsRated", player.IsRated()},
          {"IsNotification", SettingData::Get().Notification()},
          {"Dollar", stats.Dollar},
          {"ShowInterstitialAdNum", stats.ShowInterstitialAdNum},
          {"FinishRewardedAdNum", stats.FinishRewardedAdNum},
          {"LevelReplayStartNum", stats.LevelReplayStartNum},
          {"LevelReplayFinishNum", stats.LevelReplayFinishNum},
          {"HintNum", stats.HintNum},
          {"SuperHintNum", stats.SuperHintNum},
          {"WordWrongNum", stats.WordWrongNum}};
}

// FirebaseSDK holds the call back until the service has started. In the Amazon edition it drops
// the call, which is why Init needs no check of its own.
void Set(TrackProperty property) { FirebaseSDK::Instance().Analytics.SetUserProperty(std::move(property)); }

// Finds the property by its name in the full list. A name that is not in the list sends nothing
// and gives no error, so the strings in the handlers must match those in AllProperties exactly.
void Refresh(std::string_view name, bool hasChanged = true) {
  if (!hasChanged) return;
  for (const TrackProperty& property : AllProperties()) {
    if (property.name == name) Set(property);
  }
}

}  // namespace

// The flags come from their records: during a cloud restore the saved ones are not in place yet.
void FirebasePropertyTracker::Init() { RegisterEvents(); }

void FirebasePropertyTracker::RegisterEvents() {
  On<IAPBuySuccTrackEvent>(&FirebasePropertyTracker::OnIAPBuySucc);
  On(&FirebasePropertyTracker::OnInterstitialAd);
  On<RewardedAdRewardTrackEvent>(&FirebasePropertyTracker::OnRewardedAdReward);
  On<LevelStartTrackEvent>(&FirebasePropertyTracker::OnLevelStart);
  On<LevelFinishTrackEvent>(&FirebasePropertyTracker::OnLevelFinish);
  On<HintTrackEvent>(&FirebasePropertyTracker::OnHint);
  On<SuperHintTrackEvent>(&FirebasePropertyTracker::OnSuperHint);
  On<WrongWordTrackEvent>(&FirebasePropertyTracker::OnWrongWord);
  On(&FirebasePropertyTracker::OnSetBought);
  On(&FirebasePropertyTracker::OnSetRemoveAd);
  On(&FirebasePropertyTracker::OnSetRated);
  On(&FirebasePropertyTracker::OnSetNotification);
  On<LevelUpTrackEvent>(&FirebasePropertyTracker::OnLevelUp);
  On(&FirebasePropertyTracker::OnPlayerInit);
}

void FirebasePropertyTracker::OnIAPBuySucc() { Refresh("Dollar"); }
void FirebasePropertyTracker::OnInterstitialAd(const InterstitialAdTrackEvent& e) {
  // An interstitial that was not shown leaves the counter as it was, so nothing is sent.
  Refresh("ShowInterstitialAdNum", e.IsShow);
}
void FirebasePropertyTracker::OnRewardedAdReward() { Refresh("FinishRewardedAdNum"); }
void FirebasePropertyTracker::OnLevelStart() {
  // The counter is for replays; the start of a new level does not send it.
  Refresh("LevelReplayStartNum", TrackHelper::IsRegularReplay());
}
void FirebasePropertyTracker::OnLevelFinish() {
  Refresh("LevelReplayFinishNum", TrackHelper::IsRegularReplay());
}
void FirebasePropertyTracker::OnHint() { Refresh("HintNum"); }
void FirebasePropertyTracker::OnSuperHint() { Refresh("SuperHintNum"); }
void FirebasePropertyTracker::OnWrongWord() { Refresh("WordWrongNum"); }
// The event's value goes straight out, without a look at the record, which may still hold the old
// flag.
void FirebasePropertyTracker::OnSetBought(const SetBoughtTrackEvent& e) { Set({"IsBought", e.IsBought}); }
void FirebasePropertyTracker::OnSetRemoveAd(const SetRemoveAdTrackEvent& e) {
  Set({"IsRemoveAd", e.IsRemoveAd});
}
void FirebasePropertyTracker::OnSetRated(const SetRatedTrackEvent& e) { Set({"IsRated", e.IsRated}); }
void FirebasePropertyTracker::OnSetNotification(const SetNotificationTrackEvent& e) {
  Set({"IsNotification", e.IsNotification});
}
void FirebasePropertyTracker::OnLevelUp() { Refresh("Level"); }
void FirebasePropertyTracker::OnPlayerInit(const PlayerInitTrackEvent&) {
  // Sends everything once the player's data is there, which gives the later single updates a full
  // set to build on.
  std::ranges::for_each(AllProperties(), Set);
}
