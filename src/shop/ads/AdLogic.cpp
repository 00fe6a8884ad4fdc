/*
 * Decides whether an interstitial, a rewarded video or a banner may appear, and leaves the showing
 * to AdMng. ShowInterstitial wraps the gates of InnerShowInterstitial, keeps their outcome in two
 * public fields and tracks the request whether or not an ad was shown. For videos, CanWatchRV and
 * CanWatchRVInGame say whether to offer one, while ShowRewarded checks neither and does not count
 * the video.
 */
#include "shop/ads/AdLogic.h"

#include "core/GameConfig.h"
#include "core/Util.h"
#include "data/save/OtherData.h"
#include "data/save/StatData.h"
#include "data/tables/LevelTables.h"
#include "play/BattleData.h"
#include "play/settlement/SettlementView.h"
#include "shop/ads/AdMng.h"
#include "shop/store/IAPLogic.h"

namespace {

namespace Video = GameConfig::Ad::RewardedVideo;

constexpr int LastLevelWithoutVideo = 2;

// The last entry whose level has been reached wins, so the entries must be in ascending order of
// level. With {5, 3} and {20, 6}, level 4 gives 0, level 12 gives 3 and level 30 gives 6.
int GetShowCountByLevel(int level) {
  int count = 0;
  for (const auto& [fromLevel, videos] : Video::LevelCountMap) {
    if (fromLevel <= level) count = videos;
  }
  return count;
}

// Inferred from the save, not from a record of the purchase: one payment, ads removed, and a sum
// paid that equals the price of some nonconsumable row.
bool IsOnlyBuyRemoveAd() {
  const StatData& stats = StatData::Get();
  if (stats.PayNum != 1 || !PlayerData::Get().IsRemoveAd()) return false;
  return std::ranges::any_of(
      IAPLogic::Instance().getAllIapShopElementByGroup(),
      [&](const IapShopElement* row) { return row->Kind == "nonconsumable" && row->Price == stats.Dollar; });
}

}  // namespace

Task<bool> AdLogic::ShowInterstitial() {
  // Taken before the wait, so that the event carries the time of the request and not of the ad's
  // end.
  const int64_t requestTime = Util2::GetCurrentMillisecondsInUTC();
  const InterstitialNotShowReason reason = interstitialNotShowReason = co_await InnerShowInterstitial();
  const bool wasShown = IsInterstitialShowed = reason == InterstitialNotShowReason::None;
  Log::Info("ShowInterstitial: {}", wasShown);
  InterstitialAdTrackEvent{.IsShow = wasShown, .NotShowReason = reason, .ShowTime = requestTime}.Trigger();
  co_return wasShown;
}

Task<InterstitialNotShowReason> AdLogic::InnerShowInterstitial() {
  using enum InterstitialNotShowReason;
  const PlayerData& player = PlayerData::Get();
  const int64_t now = Util2::GetCurrentMillisecondsInUTC();
  // The first gate that fails names the reason: a player below the level who has also removed ads
  // is reported as Level.
  if (player.Level < GameConfig::Ad::Interstitial::Level()) co_return Level;
  if (player.IsRemoveAd() || player.IsMembership()) co_return Remove;
  // Both times are in milliseconds, so Interval must be too. The last time starts at zero, which
  // lets the first request through.
  if (now - lastShowInterstitialTime < GameConfig::Ad::Interstitial::Interval) co_return Interval;
  // The interval starts even when there turns out to be no ad.
  lastShowInterstitialTime = now;
  const bool wasShown = co_await AdMng::Instance().ShowInterstitial();
  co_return wasShown ? None : NoFill;
}

Task<bool> AdLogic::ShowRewarded() {
  const int64_t requestTime = Util2::GetCurrentMillisecondsInUTC();
  const bool isEarned = co_await AdMng::Instance().ShowRewarded();
  // Zero marks a video that earned nothing.
  const int64_t earnedTime = isEarned ? Util2::GetCurrentMillisecondsInUTC() : 0;
  RewardedAdTrackEvent{.ShowTime = requestTime, .earnedRewardTime = earnedTime}.Trigger();
  co_return isEarned;
}

bool AdLogic::CanWatchRV() const {
  const int allowance = GetShowCountByLevel(PlayerData::Get().Level);
  if (allowance <= 0) return false;
  // A player whose one purchase removed the ads keeps the allowance of the level; other buyers get
  // PaidUserCount. A level without an allowance has already ended above, for buyers as well.
  const bool isPayer = PlayerData::Get().IsBought() && !IsOnlyBuyRemoveAd();
  return OtherData::Get().WatchVideoTime < (isPayer ? Video::PaidUserCount : allowance);
}

bool AdLogic::CanWatchRVInGame() const {
  // Outside a daily challenge a level must be loaded and its id must exceed 2, so id 3 is the
  // lowest with the button.
  const BattleData& battle = BattleData::Instance();
  return CanWatchRV() && PlayerData::Get().Cash < Video::GameAppearCashLimit &&
         AdMng::Instance().IsRewardedAvailable() &&
         (battle.IsDailyChallenge() ||
          (battle.NowLevelData && battle.NowLevelData->Id > LastLevelWithoutVideo));
}

void AdLogic::showBanner(const Ref<UIPanel>& ui) {
  if (!ProcessBlockAdUIBanner(ui)) AdMng::Instance().ShowBanner();
}

void AdLogic::hideBanner() { AdMng::Instance().HideBanner(); }

bool AdLogic::ProcessBlockAdUIBanner(const Ref<UIPanel>& curUI) {
  const Ref<SettlementView> levelEnd = curUI.As<SettlementView>();
  if (!levelEnd || !GameConfig::CrossPromotion::ClearIsOpen()) return false;
  // Hidden before it is known whether there is anything to promote; if ShowBlockAd answers false,
  // showBanner puts the banner back.
  hideBanner();
  return levelEnd->ShowBlockAd();
}
