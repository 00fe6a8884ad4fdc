/*
 * Declares the desktop's ad service, which ignores pause and test device settings because its ads
 * are placeholders.
 */
#pragma once

#include "platform/IMobileAds.h"

namespace platform::desktop {

class DesktopMobileAds : public IMobileAds {
 public:
  // Every placeholder is modal, and a test ad.
  void SetPausesAppDuringAds(bool) override {}
  void SetTestDevices(std::vector<std::string>) override {}
  void Initialize(engine::Action done) override;
  Screen GetScreen() override { return {engine::CanvasSize.x, engine::CanvasSize.x}; }

  // The unit, width and position are ignored: each banner is the same strip, placed through its
  // own methods.
  std::unique_ptr<IBannerView> CreateBanner(const std::string& unitId, int width,
                                            engine::Vec2 position) override;
  void Load(Format format, const std::string& unitId, const AdRequest& request, LoadAnswer answer) override;
};

}  // namespace platform::desktop
