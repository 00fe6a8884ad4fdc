#pragma once

#include "core/AppConfig.h"

struct CrossPromotionConfig {
  std::string UserId;
  // This game's name on the server.
  std::string App;
  bool IsDebug = false;

  std::string ServerApiUrl() const {
    return IsDebug ? ServerApiUrlTest() : Settings::Text("CrossPromotionUrl.Product");
  }
  static std::string ServerApiUrlTest() { return Settings::Text("CrossPromotionUrl.Test"); }
  // The envelope's key, which the game server's client uses too.
  static std::string NetworkKey() { return AppConfig::Keys::Network(); }
  static std::string ServerResUrl() { return AppConfig::DownloadHost() + "crosspromotion/blockad"; }
  static Path LocalPathName() { return Files::DataFolder() / "CrossPromotion/BlockAd"; }
};
