#pragma once

#include "engine/Engine.h"
#include "platform/IMobileAds.h"

namespace platform::desktop {

// A strip along the bottom, where screens that allow a banner keep no control.
class DesktopBanner : public IBannerView, public engine::Object {
 public:
  ~DesktopBanner() override;

  void Load(const AdRequest& request) override;
  void SetVisible(bool visible) override;
  void AnchorAtBottom() override;
  void MoveTo(engine::Vec2 position) override;

 private:
  engine::Task<> KeepFresh();
  void Update();

  engine::Ref<engine::Node> strip_;
  bool hasAd_ = false;
  bool isVisible_ = true;
  bool isOnScreen_ = false;
};

}  // namespace platform::desktop
