/*
 * Two devices, each with a data folder of its own, share one server folder and sign in under the
 * same name. The first saves its progress to the cloud, and the second loads it and plays on from
 * there.
 */
#include <gmock/gmock.h>

#include "hardship/Lives.h"

namespace {

using drive::Driver;
using Lives::Do;

// Enters by the settings button, unlike Lives::SignIn, which opens the board first. Both devices
// must type the same name to reach the same copy.
void SignIn(Driver& driver) {
  Do(driver,
     {"until target SettingBtn", "tap SettingBtn", "wait 1", "tap saveLoadBtn", "wait 1", "tap facebookBtn",
      "until shown AccountName", "type Ann", "key Return", "until screen SaveLoadUI", "wait 1"});
}

TEST(SecondDeviceTest, FindsTheProgressThatTheFirstSaved) {
  const Path folder = Files::MakeTemporaryFolder();
  const auto device = [&](const char* name, const char* player) {
    return drive::Setup{
        .players = {"regular", player}, .serverDir = folder / "server", .game = {.dataDir = folder / name}};
  };

  EXPECT_EQ(Lives::Run(device("first", R"({"PlayerData": {"Level": 77, "Cash": 1234}})"),
                       [](Driver& driver) {
                         SignIn(driver);
                         Do(driver, {"tap saveBtn", "wait 1", "tap CloudDataSelectUI/saveBtn",
                                     R"(until text "Saved Successfully.")"});
                       }),
            Lives::End::Finished);

  // Level 77 has to replace this device's 41, and the board then won makes it 78.
  EXPECT_EQ(Lives::Run(device("second", R"({"PlayerData": {"Level": 41}})"),
                       [](Driver& driver) {
                         SignIn(driver);
                         Do(driver,
                            {"tap loadBtn", "wait 1", "tap CloudDataSelectUI/loadBtn", "wait 1", "tap okBtn",
                             R"(until text "LEVEL 77")", "expect record PlayerData.Cash 1234", "play 1",
                             "expect record PlayerData.Level 78"});
                       }),
            Lives::End::Finished);
  std::filesystem::remove_all(folder);
}

}  // namespace
