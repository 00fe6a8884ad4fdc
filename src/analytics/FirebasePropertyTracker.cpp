#include "analytics/FirebasePropertyTracker.h"

#include "analytics/FirebaseSDK.h"
#include "data/save/PlayerData.h"
#include "data/save/SettingData.h"
#include "data/save/StatData.h"
#include "track/AdEvents.h"
#include "track/LevelEvents.h"
#include "track/PlayerEvents.h"
#include "track/ShopEvents.h"

namespace {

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

void Set(TrackProperty property) { FirebaseSDK::Instance().Analytics.SetUserProperty(std::move(property)); }

void Refresh(std::string_view name, bool hasChanged = true) {
  if (!hasChanged) return;
  for (const TrackProperty& property : AllProperties()) {
    if (property.name == name) Set(property);
  }
}

}  // namespace

// The flags come from their records: during a cloud restore the saved ones are not in place yet.
void FirebasePropertyTracker::Init() {
  On<IAPBuySuccTrackEvent>([] { Refresh("Dollar"); });
  On<InterstitialAdTrackEvent>(
      [](const InterstitialAdTrackEvent& ad) { Refresh("ShowInterstitialAdNum", ad.IsShow); });
  On<RewardedAdRewardTrackEvent>([] { Refresh("FinishRewardedAdNum"); });
  On<LevelStartTrackEvent>([] { Refresh("LevelReplayStartNum", TrackHelper::IsRegularReplay()); });
  On<LevelFinishTrackEvent>([] { Refresh("LevelReplayFinishNum", TrackHelper::IsRegularReplay()); });
  On<HintTrackEvent>([] { Refresh("HintNum"); });
  On<SuperHintTrackEvent>([] { Refresh("SuperHintNum"); });
  On<WrongWordTrackEvent>([] { Refresh("WordWrongNum"); });
  On<SetBoughtTrackEvent>([](const SetBoughtTrackEvent& flag) { Set({"IsBought", flag.IsBought}); });
  On<SetRemoveAdTrackEvent>([](const SetRemoveAdTrackEvent& flag) { Set({"IsRemoveAd", flag.IsRemoveAd}); });
  On<SetRatedTrackEvent>([](const SetRatedTrackEvent& flag) { Set({"IsRated", flag.IsRated}); });
  On<SetNotificationTrackEvent>(
      [](const SetNotificationTrackEvent& flag) { Set({"IsNotification", flag.IsNotification}); });
  On<LevelUpTrackEvent>([] { Refresh("Level"); });
  On<PlayerInitTrackEvent>([] { std::ranges::for_each(AllProperties(), Set); });
}
