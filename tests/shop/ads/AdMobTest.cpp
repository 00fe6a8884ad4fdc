/*
 * Runs an AdMob backend against banners that stay silent until the test raises their events, and
 * against the desktop's own full-screen ads, which driver commands answer. SetUp starts the game
 * first and installs the service after it, so the backend that each test builds is the one that
 * meets the silent banners. From there a test tells a unit what happened, lets a few frames pass
 * and reads which units are visible or what the returned task answered.
 */
#include "platform/desktop/DesktopMobileAds.h"
#include "shop/ads/admob/AdMob.h"
#include "support/GameTest.h"

namespace {

using platform::AdEvent;
using testing::ElementsAre;

// Its banners say nothing by themselves: the test raises their events.
class SilentBanners : public platform::desktop::DesktopMobileAds {
 public:
  struct View : platform::IBannerView, Object {
    void Load(const platform::AdRequest&) override {}
    void SetVisible(bool visible) override { isVisible = visible; }
    void AnchorAtBottom() override {}
    void MoveTo(Vec2) override {}

    bool isVisible = false;
  };

  std::unique_ptr<platform::IBannerView> CreateBanner(const std::string& unitId, int, Vec2) override {
    auto view = std::make_unique<View>();
    views[unitId] = view.get();
    return view;
  }

  // The backend owns the views through the pointer it was given, so OnScreen tests a Ref before
  // reading it.
  std::map<std::string, Ref<View>> views;
};

class AdMobTest : public GameTest {
 protected:
  void SetUp() override {
    Start({.players = {"regular", R"({"PlayerData": {"Level": 5}})"}});
    Wait(1);
    platform::Install<platform::IMobileAds>(service_);
  }
  // A unit whose banner was not created yet makes at() throw, so telling B something also proves
  // that the backend asked for B.
  void Tell(const std::string& unit, AdEvent event) {
    service_->views.at(unit)->Events.Invoke({event});
    Wait(0.1);
  }
  // Joins the visible units in key order, so two banners at once would read "AB" and fail a
  // comparison with "A".
  std::string OnScreen() const {
    std::string units;
    for (const auto& [unit, view] : service_->views) units += view && view->isVisible ? unit : "";
    return units;
  }

  std::shared_ptr<SilentBanners> service_ = std::make_shared<SilentBanners>();
};

TEST_F(AdMobTest, TheBestLoadedBannerShowsAndEachAdIsRecordedOnce) {
  AdMob backend({.BannerUnitIds = {"A", "B", "C"}});
  backend.Init(true, false, false, "");
  backend.ShowBanner();
  Wait(0.1);
  EXPECT_EQ(service_->views.size(), 1u);
  Tell("A", AdEvent::LoadFailed);
  Tell("B", AdEvent::LoadFailed);
  Tell("C", AdEvent::Loaded);
  EXPECT_EQ(OnScreen(), "C");

  Wait(60);
  Tell("A", AdEvent::Loaded);
  Tell("B", AdEvent::Loaded);
  EXPECT_EQ(OnScreen(), "A");
  backend.HideBanner();
  EXPECT_EQ(OnScreen(), "");
  backend.ShowBanner();
  // A is recorded a second time after the banner was hidden and shown again. B loaded while A was
  // on screen, so its record comes only when A fails and B takes over.
  Tell("A", AdEvent::Loaded);
  Tell("A", AdEvent::LoadFailed);
  EXPECT_EQ(OnScreen(), "B");

  std::vector<std::string> records;
  for (const auto& [unit, tier] : backend.FetchAndResetRecords()) records.push_back(unit + " " + tier);
  EXPECT_THAT(records, ElementsAre("C level_3", "A level_1", "A level_1", "B level_2"));
  EXPECT_TRUE(backend.FetchAndResetRecords().empty());
}

TEST_F(AdMobTest, FullScreenUnitsAnswerWhatHappened) {
  AdMob backend({.InterstitialUnitIds = {"I"}, .RewardedUnitIds = {"V1", "V2"}});
  EXPECT_FALSE(backend.ShowInterstitial().Result());
  backend.Init(false, true, true, "");
  Wait(1);

  // The two shows tell a skipped video from a watched one: false, then true.
  const Task<bool> skipped = backend.ShowRewarded();
  Do("watch skip");
  Wait(0.1);
  EXPECT_FALSE(skipped.Result());
  EXPECT_TRUE(backend.IsRewardedAvailable());
  EXPECT_FALSE(backend.IsHighValueRewardedAvailable());
  const Task<bool> watched = backend.ShowRewarded();
  Do("watch");
  Wait(0.1);
  EXPECT_TRUE(watched.Result());

  Do("set Desktop.AdShow.Answer=fail");
  const Task<bool> failed = backend.ShowInterstitial();
  Wait(0.2);
  EXPECT_FALSE(failed.Result());
}

}  // namespace
