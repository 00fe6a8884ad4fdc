/*
 * Counts, per title, the level-end bars it has been in, and saves after each change.
 */
#include "shop/promotion/CrossPromotionData.h"

void CrossPromotionData::addClearUIAppDisplayNum(const std::string& toApp, int count) {
  const int total = clearUICurrentAppDisplayNumDic[toApp] += count;
  Log::Info("CrossPromotionData {} has been in {} bars", toApp, total);
  Save();
}

int CrossPromotionData::getClearUIAppDisplayNum(const std::string& toApp) const {
  // Looks up without inserting; an unknown title counts as 0.
  const auto found = clearUICurrentAppDisplayNumDic.find(toApp);
  return found == clearUICurrentAppDisplayNumDic.end() ? 0 : found->second;
}
