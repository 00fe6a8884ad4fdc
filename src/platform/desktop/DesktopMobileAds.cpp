/*
 * Serves placeholder ads: Load answers with a full-screen ad, or with null and an error when there
 * is no fill. Show hands the ad to AdSheet, whose events come back through the ad's own Events.
 */
#include "platform/desktop/DesktopMobileAds.h"

#include "platform/desktop/AdSheet.h"
#include "platform/desktop/DesktopBanner.h"
#include "platform/desktop/StandIn.h"

namespace platform::desktop {
namespace {

constexpr double Revenue = 0.005;

class DesktopFullScreenAd : public IFullScreenAd, public engine::Object {
 public:
  DesktopFullScreenAd(std::string unitId, bool isRewarded)
      : unitId_(std::move(unitId)), isRewarded_(isRewarded) {}

  std::string ResponseInfo() const override { return "placeholder for " + unitId_; }
  void Show() override {
    const auto format = isRewarded_ ? AdSheet::Format::Rewarded : AdSheet::Format::Interstitial;
    AdSheet::Present(format, [self = engine::Ref(this)](AdEvent event) {
      // The ad may be gone before the sheet closes; its late events are then dropped.
      if (self) self->Report(event);
    });
  }

 private:
  // A video pays only when it has been watched.
  void Report(AdEvent event) const {
    Events.Invoke({event, "desktop"});
    // An interstitial pays on its impression instead. Paid follows the event that earned it.
    if (event == (isRewarded_ ? AdEvent::Rewarded : AdEvent::Impression)) {
      Events.Invoke({AdEvent::Paid, "desktop", Revenue});
    }
  }

  std::string unitId_;
  bool isRewarded_;
};

}  // namespace

void DesktopMobileAds::Initialize(engine::Action done) {
  // Reports completion whatever the outcome, so ads told to fail do so at loading.
  AnswerLater("Ads", [done](Outcome) { done(); });
}

std::unique_ptr<IBannerView> DesktopMobileAds::CreateBanner(const std::string&, int, engine::Vec2) {
  return std::make_unique<DesktopBanner>();
}

void DesktopMobileAds::Load(Format format, const std::string& unitId, const AdRequest&, LoadAnswer answer) {
  AnswerLater("Ads", [=](Outcome) {
    if (!AdSheet::HasFill()) return answer(nullptr, "no fill");
    answer(std::make_shared<DesktopFullScreenAd>(unitId, format == Format::Rewarded), "");
  });
}

}  // namespace platform::desktop
