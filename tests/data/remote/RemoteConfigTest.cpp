#include "core/AppConfig.h"
#include "core/GameConfig.h"
#include "data/remote/ABTestDebug.h"
#include "support/GameTest.h"
#include "track/AppEvents.h"

namespace {

using RemoteConfigTest = GameTest;

TEST_F(RemoteConfigTest, AValueThatDoesNotFitYieldsToTheDefault) {
  // Zero and a negative price give way to 180 and 360, and a word where a number belongs gives way
  // to 12. The 40 fits and is kept.
  Start({.remote = {"HintCash2=0", "SuperHintCash2=-5", "AdBannerLevel=soon", "AdInterstitialLevel=40",
                    R"(VersionConfig="{\"GPForceVersion\":120}")"}});
  EXPECT_EQ(GameConfig::HintCash(), 180);
  EXPECT_EQ(GameConfig::SuperHintCash(), 360);
  EXPECT_EQ(GameConfig::Ad::Banner::Level(), 12);
  EXPECT_EQ(GameConfig::Ad::Interstitial::Level(), 40);
  EXPECT_EQ(AppConfig::VersionConfig().GPForceVersion, 120);
}

TEST_F(RemoteConfigTest, StartUpWaitsFiveSecondsAndALateAnswerStillCounts) {
  Start({.players = {"regular"},
         .remote = {"HintCash2=99"},
         .game = {.assignments = {"Desktop.RemoteConfig.Delay=9"}}});
  // The answer takes nine seconds, so start-up goes on with the default after five. The further
  // wait brings the clock past nine.
  EXPECT_GE(Clock::Real(), 5);
  EXPECT_EQ(GameConfig::HintCash(), 180);
  Wait(5);
  EXPECT_EQ(GameConfig::HintCash(), 99);
}

TEST_F(RemoteConfigTest, AFetchThatThrowsDoesNotStopStartUp) {
  // Any file that is no JSON will do.
  Start({.players = {"regular"},
         .game = {.assignments = {"Desktop.RemoteConfig.File=" QUILLMERE_SOURCE_DIR "/run"}}});
  // A failure ends the wait at once instead of using up the five seconds.
  EXPECT_LT(Clock::Real(), 5);
  EXPECT_EQ(Screen(), "MainUI");
}

TEST_F(RemoteConfigTest, OnlyANewAttributionFetchesAgain) {
  Start({.players = {"regular"}});
  Wait(2);
  Do("events");
  // Both rounds report the same attribution, so only the first may fetch.
  for (int i = 0; i < 2; ++i) {
    ConversionDataTrackEvent{.Data = R"({"af_status": "Non-organic", "campaign": "spring"})"}.Trigger();
    Wait(1);
  }
  Do("expect event RemoteConfigFetchDone times 1");
  Do("expect journal remote-config spring");
}

TEST_F(RemoteConfigTest, AnOverrideHoldsOnlyInDebugMode) {
  Prepare();
  ABTestDebug::SetSaleOfferStrategy(SaleOfferStrategy::RandomSmallPack);
  // The override is stored but not applied: it takes effect as soon as debug mode is switched on,
  // without being set again.
  EXPECT_EQ(ABTestDebug::SaleOfferStrategy(), SaleOfferStrategy::OnlySaleItem);
  AppConfig::debugMode = true;
  EXPECT_EQ(ABTestDebug::SaleOfferStrategy(), SaleOfferStrategy::RandomSmallPack);
}

}  // namespace
