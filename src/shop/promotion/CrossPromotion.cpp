/*
 * Fetches promotion data and creatives from the server and fills the home block and the level-end
 * bar. Init must come before UpdateServerInfo, which needs config_. Data flows from Fetch into
 * basicInfo and adInfos_, CrossPromotionLogic chooses among the ads, AdLoader builds the nodes and
 * each BlockAdWidget shows one. isUpdateServerInfoFinished gates this: the two public load methods
 * answer false until an update has gone through in full.
 */
#include "shop/promotion/CrossPromotion.h"

#include "core/AssetRules.h"
#include "core/Util.h"
#include "data/net/Downloader.h"
#include "shop/promotion/BlockAdWidget.h"
#include "shop/promotion/CrossPromotionNetwork.h"
#include "track/AdEvents.h"

namespace {

constexpr double DownloadTimeout = 30;
constexpr float BlockGap = 30;

bool HasUnsafeName(const AdInfo& ad) {
  if (AdLoader::IsPlainName(ad.adName)) return false;
  Log::Error("CrossPromotion drops the ad {}: expected a plain file name", DumpJson(ad.adName));
  return true;
}

}  // namespace

CrossPromotion& CrossPromotion::Instance() {
  static CrossPromotion instance;
  return instance;
}

void CrossPromotion::Init(CrossPromotionConfig config) {
  config_ = std::move(config);
  crossPromotionTAEventTracker.Init();
}

Task<> CrossPromotion::UpdateServerInfo() {
  // Cleared first, so that nothing is loaded from half-replaced data while Fetch is suspended.
  isUpdateServerInfoFinished = false;
  try {
    co_await Fetch();
  } catch (const std::exception& error) {
    Log::Error("CrossPromotion UpdateServerInfo Fail: {}", error.what());
    co_return;
  }
  crossPromotionLogic.Init(basicInfo);
  isUpdateServerInfoFinished = true;
  CrossPromotionUpdateServerInfoFinishedTrackEvent{}.Trigger();
}

Task<> CrossPromotion::Fetch() {
  const CrossPromotionNetwork network(CrossPromotionConfig::NetworkKey(), config_.ServerApiUrl());
  basicInfo = co_await network.GetBasicInfo(Util::GetIapProvider(), config_.App, Util::GetRegion());
  adInfos_ =
      co_await network.GetAdInfos(config_.UserId, Util::GetIapProvider(), config_.App, Util::GetRegion());
  // Has to precede the downloads, because each name becomes part of a local path and a URL.
  std::erase_if(adInfos_, HasUnsafeName);
  co_await DownloadAllBlockAds();
}

Task<> CrossPromotion::DownloadAllBlockAds() {
  // Walks a copy: another update could replace adInfos_ while a download is awaited, which would
  // invalidate the loop's iterators.
  for (const AdInfo& ad : std::vector(adInfos_)) co_await DownloadBlockAd(ad.adName);
}

// A creative is fetched once, for good.
Task<> CrossPromotion::DownloadBlockAd(std::string adName) {
  const Path file = CrossPromotionConfig::LocalPathName() / adName;
  if (Files::Exists(file)) co_return;
  const std::string url = CrossPromotionConfig::ServerResUrl() + "/android/" + Strings::UrlEscape(adName);
  co_await Downloader::Download(url, DownloadTimeout, file);
}

bool CrossPromotion::LoadMainUIAd(const Ref<BlockAdWidget>& blockAd) {
  if (!isUpdateServerInfoFinished) return false;
  if (const std::optional<AdInfo> ad = crossPromotionLogic.SelectMainUIAdInfo(adInfos_)) {
    LoadAd(*ad, *blockAd, PlacementType::MainBlock, 0);
    CrossPromotionMainImpressionTrackEvent{.AppName = ad->toApp, .AdName = ad->adName}.Trigger();
  }
  return true;
}

bool CrossPromotion::CanShowClearUIAds() const {
  // Draws a selection just to see whether there is one. LoadClearUIAds draws again, so its ads may
  // differ; nothing is counted here.
  return isUpdateServerInfoFinished && !crossPromotionLogic.SelectClearUIAdInfos(adInfos_).empty();
}

bool CrossPromotion::LoadClearUIAds(const NodeRef& blockAdBarObj) {
  if (!isUpdateServerInfoFinished) return false;
  const std::vector<AdInfo> ads = crossPromotionLogic.SelectClearUIAdInfos(adInfos_);
  if (ads.empty()) return true;

  const int count = static_cast<int>(ads.size());
  const auto blocks = UIUtil::AddChildrenInLayoutGroup<BlockAdWidget>(blockAdBarObj, count);
  CrossPromotionClearImpressionTrackEvent impression;
  for (int i = 0; i < count; ++i) {
    LoadAd(ads[i], *blocks[i], PlacementType::ClearBlocks, i);
    impression.AppNames.push_back(ads[i].toApp);
    impression.AdNames.push_back(ads[i].adName);
  }
  // Gaps lie between blocks, so one is taken off: three blocks 200 wide need 230 * 3 - 30 = 660.
  // The bar gets at least its parent's width, so 660 in a parent of 750 gives 750.
  const float needed = (blocks.front()->GetNode()->Size().x + BlockGap) * count - BlockGap;
  blockAdBarObj->SetSize({std::max(needed, blockAdBarObj->Parent()->Size().x), blockAdBarObj->Size().y});
  crossPromotionLogic.addClearUIDisplayNum(ads);
  impression.Trigger();
  return true;
}

void CrossPromotion::LoadAd(const AdInfo& adInfo, BlockAdWidget& block, PlacementType placementType,
                            int clearPos) {
  const auto app = std::ranges::find(basicInfo.appInfos, adInfo.toApp, &AppInfo::app);
  block.Show(adLoader.LoadAd(adInfo.adName), app == basicInfo.appInfos.end() ? AppInfo() : *app, adInfo,
             placementType, clearPos);
}
