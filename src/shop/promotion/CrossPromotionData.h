#pragma once

#include "data/save/Storage.h"

// How many level-end bars each title has been in. It stays on the device: the cloud save leaves it out.
class CrossPromotionData : public SavedRecord<CrossPromotionData> {
 public:
  int Version = 1;
  OrderedMap<std::string, int> clearUICurrentAppDisplayNumDic;
  MEMBERS(CrossPromotionData, Version, clearUICurrentAppDisplayNumDic);

  void addClearUIAppDisplayNum(const std::string& toApp, int count);
  int getClearUIAppDisplayNum(const std::string& toApp) const;
};
