/*
 * Supplies the rewarded format and log texts to the shared unit body. Unlike the interstitial
 * table, this one fills every entry.
 */
#include "shop/ads/admob/AdMobRewarded.h"

namespace Corvane::Ad {

namespace {

// Unit texts receive the level name and id before their own values. For index 0 and 0.02 dollars,
// paidUnit becomes "HandleRewardedAdRewarded Level_1", then the unit id, then "for 0.02 USD".
constexpr AdMobUnitTexts Texts{
    .load = "RewardedAd load {} {}",
    .loading = "Loading rewarded ad.",
    .destroying = "Destroying rewarded ad.",
    .failedToLoad = "Rewarded ad failed to load an ad with error : {}",
    .failedToLoadUnit = "RewardedAdFailedToLoad {} {} with error: {}",
    .nullLoad = "Unexpected error: Rewarded load event fired with null ad and null error.",
    .loaded = "Rewarded ad loaded with response : {}",
    .loadedUnit = "RewardedAdLoaded {} {}",
    .paid = "Rewarded ad paid {} {}.",
    .paidUnit = "HandleRewardedAdRewarded {} {} for {} {}",
    .impression = "Rewarded ad recorded an impression.",
    .clicked = "Rewarded ad was clicked.",
    .opened = "Rewarded ad full screen content opened.",
    .openedUnit = "RewardedAdOpening {} {}",
    .closed = "Rewarded ad full screen content closed.",
    .closedUnit = "RewardedAdClosed {} {}",
    .showFailed = "Rewarded ad failed to open full screen content with error : {}",
    .showFailedUnit = "RewardedAdFailedToShow {} {} with error: {}",
    .show = "RewardedAd show {} {}",
    .notReady = "RewardedAd show {} {} is not ready yet",
    .granted = "Rewarded ad granted a reward: {}",
};

}  // namespace

// Format::Rewarded is what makes the base wait for each load's answer and start a show with its
// result at false.
AdMobRewarded::AdMobRewarded(std::string adUnitId, int index, AdMob& adMob)
    : AdMobFullScreenUnit(Format::Rewarded, Texts, std::move(adUnitId), index, adMob) {}

}  // namespace Corvane::Ad
