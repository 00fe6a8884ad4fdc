#pragma once

#include "core/AppConfig.h"

struct BannerRecord {
  std::string AdUnitId, LevelName;
};

// TODO(ads)
class AdMng : public Object {
 public:
  static AdMng& Instance() {
    static AdMng instance;
    return instance;
  }
  void Init(const std::string&, const ISConfig&, const AdMobConfig&) {}
  std::vector<BannerRecord> FetchAndResetRecords() { return {}; }
  std::string GetAdvertiserId() { return ""; }
  bool IsRewardedAvailable() { return false; }
};
