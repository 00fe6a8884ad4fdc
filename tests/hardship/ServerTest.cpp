/*
 * Lets a player join a race while the server works, then starts a second life on the same folder
 * with the server dead, failing, slow or silent. Play must go on, and the cloud screen must report
 * its failure.
 */
#include <gmock/gmock.h>

#include "hardship/Lives.h"

namespace {

using Lives::Do;

// Driver commands that put the server out of action.
class ServerTroubleTest : public testing::TestWithParam<const char*> {
 protected:
  void TearDown() override { std::filesystem::remove_all(folder_); }

  Path folder_ = Files::MakeTemporaryFolder();
  drive::Setup setup_{.players = {"regular"}, .raceNow = true, .game = {.dataDir = folder_}};
};

TEST_P(ServerTroubleTest, ARacerPlaysOnAndACloudSaveSaysThatItFailed) {
  const auto joinRace = [](drive::Driver& driver) {
    Do(driver, {"play 1"});
    Lives::SignIn(driver);
    Do(driver, {"expect record WeekendActivityData.GroupID >= 0"});
  };
  ASSERT_EQ(Lives::Run(setup_, joinRace), Lives::End::Finished);

  // The second life goes on from the saved racer.
  setup_.players.clear();
  setup_.now = "2027-01-04T11:00:00";
  const auto struggle = [](drive::Driver& driver) {
    // The first life ended at level 43, so two boards make 45, and one more after the failed cloud
    // request makes 46.
    Do(driver, {GetParam(), "until 2 target RaceBtn", "tap RaceBtn", "wait 3", "play 2", "board",
                "expect record PlayerData.Level 45", "tap MenuBtn", "wait 1", "tap saveLoadBtn", "wait 1",
                "tap loadBtn", R"(until 10 text "Oh no!*")", "play 1", "wait 120", "board",
                "expect record PlayerData.Level 46"});
    Lives::CheckSaveFiles();
  };
  EXPECT_EQ(Lives::Run(setup_, struggle), Lives::End::Finished);
}

// Picked by index, so the order must match the values below.
constexpr std::array Names{"Dead", "Failing", "Slow", "Silent"};
INSTANTIATE_TEST_SUITE_P(, ServerTroubleTest,
                         testing::Values("set ServerUrl.Product=https://127.0.0.1:1", R"(fail-route "")",
                                         R"(slow-route "" 20)", R"(slow-route "" 600)"),
                         [](const auto& info) { return Names[info.index]; });

}  // namespace
