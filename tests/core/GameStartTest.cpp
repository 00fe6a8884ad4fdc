/*
 * Checks that the game starts in each edition, online and offline, and gets by when services hang
 * or answer nonsense. A start that is meant to fail goes through Prepare and Try, so that a broken
 * table can be laid in between. The last test restarts the running game and looks for anything
 * that happens twice.
 */
#include "core/GameConfig.h"
#include "core/GameEventManager.h"
#include "core/GameStart.h"
#include "core/Util.h"
#include "data/save/OtherData.h"
#include "platform/IAdMediation.h"
#include "support/GameTest.h"
#include "track/AdEvents.h"

namespace {

class EditionTest : public GameTest, public testing::WithParamInterface<std::tuple<std::string, bool>> {};

TEST_P(EditionTest, StartsOnAPlayableHomeScreen) {
  const auto& [edition, offline] = GetParam();
  Start({.players = {"regular"}, .offline = offline, .game = {.assignments = {"Edition=" + edition}}});
  Do("expect event AppOpen times 1");
  Do("expect no shown Loadingg");
  Do("board");
}

// Three editions, each with and without a network, make six cases.
INSTANTIATE_TEST_SUITE_P(All, EditionTest,
                         testing::Combine(testing::Values<std::string>("gp", "apple", "amazon"),
                                          testing::Bool()));

using GameStartTest = GameTest;

TEST_F(GameStartTest, GoesOnWithTheDefaultsWhenServicesHangOrAnswerNonsense) {
  Start({.players = {"regular"},
         .remote = {"VersionConfig={broken", "HintCash2=0"},
         .game = {.assignments = {"Desktop.AppAnalytics.Delay=9999"}}});
  // Far below the delay of 9999, so the start went on without the answer.
  EXPECT_LT(Clock::Real(), 10);
  EXPECT_EQ(AppConfig::VersionConfig().GPForceVersion, 0);
  // The remote value 0 is not taken over as the price of a hint.
  EXPECT_EQ(GameConfig::HintCash(), 180);
  Do("board");
}

TEST_F(GameStartTest, ABrokenTableIsNamedOnTheLoadingScreen) {
  Prepare();
  Files::Write(Files::DataFolder() / "overlay/Table/0/Chapter.txt", "rubbish");
  Resources::SetOverlay(Files::DataFolder() / "overlay");
  Try("wait 1");
  TakeFault();
  Do("expect text \"*Chapter*\"");
  // Nothing on the screen can be tapped, so the player cannot go on into a game with a broken
  // table.
  EXPECT_THAT(Do("look")["targets"], testing::IsEmpty());
}

TEST_F(GameStartTest, ACountryReplyThatIsNotJsonIsNoCountry) {
  Start({.players = {"regular"}});
  Do("publish odd/json \"<html>\"");
  // The usual address comes first, to show that the lookup works, and then the page of HTML, which
  // must give no country.
  for (const auto& [address, country] :
       {std::pair{Settings::Text("CountryUrl"), "US"}, {AppConfig::DownloadHost() + "odd", "none"}}) {
    Settings::Assign("CountryUrl=" + address);
    const auto lookUp = Util::GetCountryCode();
    Wait(1);
    EXPECT_EQ(lookUp.Result().value_or("none"), country);
  }
}

TEST_F(GameStartTest, ARestartInPlaceOpensOnceMoreAndDoublesNoListener) {
  Start({.players = {"regular"}});
  Wait(3);
  // These signals are counted before and after the restart. A listener added again without the old
  // one being removed would raise its number.
  const auto countListeners = [] {
    return std::array{GameEventManager::cashChangeAction.ListenerCount(),
                      GameEventManager::TimeUpdata.ListenerCount(),
                      platform::Get<platform::IAdMediation>().ImpressionSucceeded.ListenerCount()};
  };
  const auto before = countListeners();

  GameStart::Instance().restartApp();
  Wait(5);
  Do("expect event AppOpen times 2");
  EXPECT_EQ(countListeners(), before);
  RewardedAdTrackEvent{.earnedRewardTime = 1}.Trigger();
  RewardedAdTrackEvent{}.Trigger();
  EXPECT_EQ(OtherData::Get().GetLastSevenDayWatchVideoAverage(DateTime::Now()), 1);
  Do("play 1");
  Do("expect event LevelFinish times 1");
}

}  // namespace
