#pragma once

#include "analytics/CrossPromotionTAEventTracker.h"
#include "shop/promotion/AdLoader.h"
#include "shop/promotion/CrossPromotionConfig.h"
#include "shop/promotion/CrossPromotionLogic.h"

class BlockAdWidget;

// Promotes the maker's other titles: one block on the home screen, and a bar of them on level end.
class CrossPromotion : public Object {
 public:
  static CrossPromotion& Instance();

  void Init(CrossPromotionConfig config);
  // After a failure nothing is promoted until the next start-up.
  Task<> UpdateServerInfo();

  // These two answer whether the server's information is there, even if it yields no ad.
  bool LoadMainUIAd(const Ref<BlockAdWidget>& blockAd);
  // The bar's first child is the template of its blocks.
  bool LoadClearUIAds(const NodeRef& blockAdBarObj);
  bool CanShowClearUIAds() const;

 private:
  Task<> Fetch();
  Task<> DownloadAllBlockAds();
  Task<> DownloadBlockAd(std::string adName);
  void LoadAd(const AdInfo& adInfo, BlockAdWidget& block, PlacementType placementType, int clearPos);

  CrossPromotionConfig config_;
  BasicInfo basicInfo;
  std::vector<AdInfo> adInfos_;
  AdLoader adLoader;
  CrossPromotionLogic crossPromotionLogic;
  CrossPromotionTAEventTracker crossPromotionTAEventTracker;
  bool isUpdateServerInfoFinished = false;
};
