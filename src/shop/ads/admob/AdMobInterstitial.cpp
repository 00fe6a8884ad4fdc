/*
 * Supplies the interstitial format and log texts to the shared unit body, which does all the
 * loading and showing.
 */
#include "shop/ads/admob/AdMobInterstitial.h"

namespace Corvane::Ad {

namespace {

// Note skips a nullptr text, so those lines are simply not logged. The notReady text goes to the
// log without that test and must be set. Placeholders are matched to their arguments at run time,
// not by the compiler, so a changed text must keep to the arguments its call passes.
constexpr AdMobUnitTexts Texts{
    .load = "Interstitial load {} {}",
    .loading = "Loading interstitial ad.",
    .destroying = nullptr,
    .failedToLoad = "Interstitial ad failed to load an ad with error : {}",
    .failedToLoadUnit = "InterstitialFailedToLoad {} {} with message: {}",
    .nullLoad = "Unexpected error: Interstitial load event fired with null ad and null error.",
    .loaded = "Interstitial ad loaded with response : {}",
    .loadedUnit = "InterstitialLoaded {} {}",
    .paid = "Interstitial ad paid {} {}.",
    .paidUnit = nullptr,
    .impression = "Interstitial ad recorded an impression.",
    .clicked = "Interstitial ad was clicked.",
    .opened = "Interstitial ad full screen content opened.",
    .openedUnit = "InterstitialOpened {} {}",
    .closed = "Interstitial ad full screen content closed.",
    .closedUnit = "InterstitialClosed {} {}",
    .showFailed = "Interstitial ad failed to open full screen content with error : {}",
    .showFailedUnit = nullptr,
    .show = "Interstitial show {} {}",
    .notReady = "Interstitial show {} {} is not ready yet",
    .granted = nullptr,
};

}  // namespace

// The base keeps a reference to Texts, not a copy, which works because the table lasts as long as
// the program.
AdMobInterstitial::AdMobInterstitial(std::string adUnitId, int index, AdMob& adMob)
    : AdMobFullScreenUnit(Format::Interstitial, Texts, std::move(adUnitId), index, adMob) {}

}  // namespace Corvane::Ad
