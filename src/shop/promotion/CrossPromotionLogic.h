#pragma once

#include "shop/promotion/AdInfo.h"
#include "shop/promotion/CrossPromotionData.h"

// Picks which titles to promote: at random, weighted by what their ads are worth, within the server's limits.
class CrossPromotionLogic {
 public:
  using Ads = std::vector<AdInfo>;

  void Init(const BasicInfo& limits);

  // Counts the choice.
  std::optional<AdInfo> SelectMainUIAdInfo(const Ads& adInfos);
  Ads SelectClearUIAdInfos(const Ads& adInfos) const;
  void addClearUIDisplayNum(const Ads& adInfos);

 private:
  // One ad for each title, in the order of showing.
  Ads SelectAdInfos(const Ads& adInfos, PlacementType type) const;
  bool IsMainUIAppAllDone(const Ads& adInfos) const;
  bool HasHadItsTurn(const std::string& app) const;
  bool IsWornOut(const AdInfo& ad) const;
  int TitleWeight(const AdInfo& ad) const;

  BasicInfo limits_;
  int clearCurrentCPDiplayNum = 0;
  // For the life of the process.
  std::map<std::string, int> mainUIApp2Num;
  CrossPromotionData data_;
};
