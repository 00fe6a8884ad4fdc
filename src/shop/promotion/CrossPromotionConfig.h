#pragma once

#include "core/AppConfig.h"

struct CrossPromotionConfig {
  std::string UserId;
  // This game's name on the server.
  std::string App;
  bool IsDebug = false;

  std::string ServerApiUrl() const {
    return Settings::Text(IsDebug ? "CrossPromotionUrl.Test" : "CrossPromotionUrl.Product");
  }
  static std::string ServerResUrl() { return AppConfig::DownloadHost() + "crosspromotion/blockad"; }
  static Path LocalPathName() { return Files::DataFolder() / "CrossPromotion/BlockAd"; }
};
