#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "platform/AdNotice.h"
#include "platform/Services.h"

namespace platform {

struct AdRequest {
  std::vector<std::string> keywords;
};

// Leaves the screen when it is destroyed. Each refresh raises Loaded or LoadFailed again.
class IBannerView {
 public:
  virtual ~IBannerView() = default;

  virtual void Load(const AdRequest& request) = 0;
  virtual void SetVisible(bool visible) = 0;
  virtual void AnchorAtBottom() = 0;
  virtual void MoveTo(engine::Vec2 position) = 0;

  AdEvents Events;
};

// Good for one show, which ends in Closed or ShowFailed.
class IFullScreenAd {
 public:
  virtual ~IFullScreenAd() = default;

  virtual std::string ResponseInfo() const = 0;
  virtual void Show() = 0;

  AdEvents Events;
};

// One ad network, asked unit by unit.
class IMobileAds {
 public:
  enum class Format { Interstitial, Rewarded };
  struct Screen {
    float width = 0, safeWidth = 0, scale = 1;
  };
  using LoadAnswer = std::function<void(std::shared_ptr<IFullScreenAd> ad, const std::string& error)>;

  virtual ~IMobileAds() = default;

  virtual void SetPausesAppDuringAds(bool pauses) = 0;
  virtual void SetTestDevices(std::vector<std::string> ids) = 0;
  virtual void Initialize(engine::Action done) = 0;
  virtual Screen GetScreen() = 0;

  virtual std::unique_ptr<IBannerView> CreateBanner(const std::string& unitId, int width,
                                                    engine::Vec2 position) = 0;
  virtual void Load(Format format, const std::string& unitId, const AdRequest& request,
                    LoadAnswer answer) = 0;
};

}  // namespace platform
