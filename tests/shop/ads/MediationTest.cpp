/*
 * Checks the ISSDK backend's choices against a mediation service that only notes what it was asked
 * to do. The game itself is only prepared, and the tests run the scene's frames by hand, so the
 * backend's timers advance by an exact number of frames. The service outlives the backends that
 * Restart puts in place one after another, which lets a test see what an earlier one left in it.
 */
#include "platform/IAdMediation.h"
#include "shop/ads/mediation/ISSDK.h"
#include "support/GameTest.h"

namespace {

using platform::AdEvent;

// Says nothing by itself: the test raises its events.
class SilentMediation : public platform::IAdMediation {
 public:
  void SetUserId(const std::string&) override {}
  void SetMetaData(const std::string&, const std::string&) override {}
  std::string AdvertiserId() override { return ""; }
  std::string PluginVersion() override { return ""; }
  void ValidateIntegration() override {}
  void LaunchTestSuite() override {}
  void Init(const std::string&) override {}
  void OnApplicationPause(bool) override {}
  // Reports no outcome, so a further load can come only from the backend's own decision.
  void LoadInterstitial() override { ++loads; }
  void ShowInterstitial() override { shown = "interstitial"; }
  bool IsRewardedVideoAvailable() override { return hasVideo; }
  void ShowRewardedVideo() override { shown = "video"; }
  void LoadBanner() override { hasBanner = true; }
  void DestroyBanner() override { hasBanner = false; }

  int loads = 0;
  std::string shown;
  bool hasVideo = false, hasBanner = false;
};

class MediationTest : public GameTest {
 protected:
  void SetUp() override {
    Prepare();
    platform::Install<platform::IAdMediation>(service_);
    Restart();
  }
  // emplace destroys the former backend before it builds the next, so the two never listen side by
  // side.
  void Restart() { backend_.emplace(ISConfig()).Init(true, true, true, "player"); }
  // GameTest::Wait would start the whole game, so the frames are run here directly.
  static void RunSeconds(int seconds) {
    for (int i = 0; i < seconds * Clock::FramesPerSecond; ++i)
      Scene::Instance().RunFrame(1.0 / Clock::FramesPerSecond);
  }

  std::shared_ptr<SilentMediation> service_ = std::make_shared<SilentMediation>();
  std::optional<ISSDK> backend_;
};

TEST_F(MediationTest, AFailedLoadIsRetriedOnlyAfterTheNextAttempt) {
  RunSeconds(1);
  service_->InterstitialEvents.Invoke({AdEvent::LoadFailed});
  RunSeconds(5);
  EXPECT_EQ(service_->loads, 1);
  // The failed attempt is what allows a new load: five seconds without one left the count at 1,
  // two seconds after it the count is 2.
  EXPECT_FALSE(backend_->ShowInterstitial().Result());
  RunSeconds(2);
  EXPECT_EQ(service_->loads, 2);
}

TEST_F(MediationTest, AnInterstitialStandsInOnlyWhenItPaysMoreOrThereIsNoVideo) {
  // With a video at hand the interstitial needs a strictly higher, known price: 2 against 1 wins,
  // 1 against 1 does not, and a missing price on either side leaves the video. Without a video it
  // is shown even at 1 against 2. The network "admob" never stands in, so its last row shows
  // nothing.
  const struct {
    const char* network;
    std::optional<double> interstitialRevenue, videoRevenue;
    bool hasVideo;
    const char* shown;
  } cases[] = {{"other", 2, 1, true, "interstitial"},
               {"other", 1, 1, true, "video"},
               {"other", 2, std::nullopt, true, "video"},
               {"other", std::nullopt, 1, true, "video"},
               {"admob", 2, 1, true, "video"},
               {"other", 1, 2, false, "interstitial"},
               {"admob", 2, 1, false, ""}};
  for (const auto& [network, interstitialRevenue, videoRevenue, hasVideo, shown] : cases) {
    Restart();
    service_->shown.clear();
    service_->hasVideo = hasVideo;
    service_->InterstitialEvents.Invoke({AdEvent::Loaded, network, interstitialRevenue});
    service_->RewardedEvents.Invoke({AdEvent::Available, "any", videoRevenue});
    EXPECT_EQ(backend_->IsRewardedAvailable(), hasVideo);
    backend_->IsInterstitialOrRV = true;
    // An empty name starts with a zero character, so that row expects nothing to be available.
    EXPECT_EQ(backend_->IsRewardedAvailable(), *shown != 0);
    backend_->ShowRewarded().Detach();
    EXPECT_EQ(service_->shown, shown) << network << " " << hasVideo;
  }
}

TEST_F(MediationTest, AReplacedBackendLeavesNothingBehind) {
  backend_->ShowBanner();
  Restart();
  RunSeconds(1);
  EXPECT_FALSE(service_->hasBanner);
  // The count covers both backends, so the first must not have loaded before it was replaced.
  EXPECT_EQ(service_->loads, 1);
  EXPECT_EQ(service_->InterstitialEvents.ListenerCount(), 1u);
}

}  // namespace
