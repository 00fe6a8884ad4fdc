#pragma once

#include "platform/IAdMediation.h"
#include "platform/desktop/AdSheet.h"
#include "platform/desktop/DesktopBanner.h"

namespace platform::desktop {

class DesktopAdMediation : public IAdMediation, public engine::Object {
 public:
  void SetUserId(const std::string& id) override { setUp_["userId"] = id; }
  void SetMetaData(const std::string& key, const std::string& value) override { setUp_[key] = value; }
  // A desktop has none, which the services write as zeros.
  std::string AdvertiserId() override { return "00000000-0000-0000-0000-000000000000"; }
  std::string PluginVersion() override { return "desktop"; }
  void ValidateIntegration() override;
  void LaunchTestSuite() override;
  void Init(const std::string& appKey) override;
  // The sheet counts frames, so it already stands still in the background.
  void OnApplicationPause(bool) override {}

  void LoadInterstitial() override;
  void ShowInterstitial() override;
  bool IsRewardedVideoAvailable() override;
  void ShowRewardedVideo() override;
  void LoadBanner() override;
  void DestroyBanner() override { banner_.reset(); }

 private:
  void Present(AdSheet::Format format);
  void AnnounceVideo();

  engine::Json setUp_ = engine::Json::object();
  std::unique_ptr<DesktopBanner> banner_;
  bool isInitialised_ = false;
};

}  // namespace platform::desktop
