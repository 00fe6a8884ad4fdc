#pragma once

#include "core/IapProvider.h"
#include "core/Prelude.h"

struct AdMobConfig {
  std::vector<std::string> TestDevices;
  std::string AppId;
  std::vector<std::string> BannerUnitIds, InterstitialUnitIds, RewardedUnitIds;
  MEMBERS(AdMobConfig, TestDevices, AppId, BannerUnitIds, InterstitialUnitIds, RewardedUnitIds);
};

struct ISConfig {
  std::string AppKey, AdMobAppId, AppLovinSdkKey;
  bool IsDebug = false;
  MEMBERS(ISConfig, AppKey, AppLovinSdkKey);
};

struct VersionConfig {
  int AppleSuggestVersion = 0, AppleForceVersion = 0;
  int GPSuggestVersion = 0, GPForceVersion = 0;
  int AmazonSuggestVersion = 0, AmazonForceVersion = 0;
  MEMBERS(VersionConfig, AppleSuggestVersion, AppleForceVersion, GPSuggestVersion, GPForceVersion,
          AmazonSuggestVersion, AmazonForceVersion);
};

// The build's settings. Addresses, ids and keys come from config/settings.json.
namespace AppConfig {

inline constexpr int Version = 111;
inline constexpr std::string_view BundleVersion = "3.8.4";
inline constexpr std::string_view AppFullName = "Quillmere";
inline constexpr std::string_view AppName = "Quillmere";
inline constexpr bool TAIsLog = true;

// Chosen at launch.
inline bool debugMode = false;
inline bool IsDebug() { return debugMode; }

// Throws, naming the setting, for one that the game cannot run with.
void Validate();

::VersionConfig VersionConfig();
AdMobConfig AdMob(IapProvider edition);
ISConfig IS(IapProvider edition);
std::string FBAppId(IapProvider edition);
// Ends in "/".
inline std::string DownloadHost() { return Settings::Text("DownloadHost"); }

namespace ServerUrl {
inline std::string Product() { return Settings::Text("ServerUrl.Product"); }
inline std::string Test() { return Settings::Text("ServerUrl.Test"); }
inline std::string InUse() { return IsDebug() ? Test() : Product(); }
}  // namespace ServerUrl

namespace GDPR {
inline std::string TermUrl() { return Settings::Text("GDPR.TermUrl"); }
inline std::string PrivacyUrl() { return Settings::Text("GDPR.PrivacyUrl"); }
}  // namespace GDPR

namespace ContactInfo {
inline constexpr std::string_view Subject = "Quillmere";
inline std::string Email() { return Settings::Text("ContactInfo.Email"); }
}  // namespace ContactInfo

namespace Keys {
inline std::string Storage() { return Settings::Text("Keys.Storage"); }
inline std::string Network() { return Settings::Text("Keys.Network"); }
inline std::string Table() { return Settings::Text("Keys.Table"); }
}  // namespace Keys

namespace PackageName {
inline std::string AppleAppId() { return Settings::Text("PackageName.AppleAppId"); }
std::string Of(IapProvider edition);
}  // namespace PackageName

}  // namespace AppConfig
