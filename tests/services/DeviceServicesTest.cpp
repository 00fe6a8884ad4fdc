/*
 * Covers what the game asks of the device: reminders, sharing, rating and store links, along with
 * two seldom opened screens and the ad network list. SetUp fixes the clock at 08:17 on 4 January
 * 2027, so fire times can be written out. Pending reads the scheduled reminders back from a JSON
 * file in the data folder, and FireTime picks one of them by id.
 */
#include <regex>

#include "core/DateTimeUtil.h"
#include "data/save/SettingData.h"
#include "services/native/NativeShare.h"
#include "services/native/NativeUtil.h"
#include "services/native/SKAdNetworkConfig.h"
#include "services/notifications/NotificationManager.h"
#include "services/settings/SettingModule.h"
#include "support/GameTest.h"

namespace {

class DeviceServicesTest : public GameTest {
 protected:
  void SetUp() override { Start({.now = "2027-01-04T08:17:00", .players = {"regular"}}); }

  static Json Pending() { return ParseJson(Files::Read(Files::DataFolder() / "desktop/notifications.json")); }
  static std::string FireTime(const char* id) {
    return FromJson<DateTime>(Pending().at(id).at("fireTime")).ToString("MM-dd HH:mm:ss");
  }
};

TEST_F(DeviceServicesTest, LeavingSchedulesTheRemindersAndReturningCancelsThem) {
  Do("skip 5 hours");
  EXPECT_EQ(Pending().size(), 11u);
  // Thirty days after 4 January at 08:17, the moment of leaving, and not five hours later when the
  // player returns.
  EXPECT_EQ(FireTime("20030"), "02-03 08:17:00");
  // Returning clears the list within this half second; right after the skip all 11 were still
  // there.
  Wait(0.5);
  EXPECT_TRUE(Pending().empty());

  // With notifications switched off, leaving must schedule nothing.
  SettingData::Get().SetNotification(false);
  Do("background");
  EXPECT_TRUE(Pending().empty());
}

TEST_F(DeviceServicesTest, TheNextReminderIsAtTheNextSlot) {
  // The slots are 12:30 and 19:30. A second before 12:30 still gets that slot and a second after
  // it gets 19:30 the same day. The exact seconds 12:30:00 and 19:30:00 both lead to 12:30 on the
  // next day.
  const std::pair<DateTime, const char*> cases[] = {{{2027, 1, 4, 12, 29, 59}, "01-04 12:30:00"},
                                                    {{2027, 1, 4, 12, 30, 0}, "01-05 12:30:00"},
                                                    {{2027, 1, 4, 12, 30, 1}, "01-04 19:30:00"},
                                                    {{2027, 1, 4, 19, 30, 0}, "01-05 12:30:00"}};
  for (const auto& [time, expected] : cases) {
    // The clock moves by the difference from now, which is why the cases stand in rising order.
    // The extra half second keeps it inside the wanted second.
    Clock::Skip((time - DateTimeUtil::Now()).TotalSeconds() + 0.5);
    NotificationManager::RegisterWordNotification(0);
    EXPECT_EQ(FireTime("20000"), expected) << time.ToIso();
  }
}

TEST_F(DeviceServicesTest, SharingCopiesTheTextAndDropsASecondShareMeanwhile) {
  NativeShare::Share("Quillmere", "first", true);
  // Comes while the first share is under way, so neither the clipboard nor the journal may show
  // it.
  NativeShare::Share("Quillmere", "second", false);
  Wait(0.1);
  EXPECT_THAT(Clipboard::GetText(), testing::StartsWith("first\nhttps://"));
  Do("expect file ScreenShot.png");
  Do("expect no journal share second");
}

TEST_F(DeviceServicesTest, RatingPreparesItselfAndAStoreIdCannotChangeTheAddress) {
  NativeUtil::Rate();
  Do("until journal review launch");
  NativeUtil::showAppStoreByIdString("../a?b");
  // The slash becomes %2F and the question mark %3F, so the id stays one piece of the path and can
  // neither climb in it nor start a query.
  Do("expect journal links /gp/..%2Fa%3Fb");
}

TEST_F(DeviceServicesTest, TheDormantScreensStillWork) {
  Do("open PausedUI");
  Wait(0.5);
  Do("tap SettingBtn");
  EXPECT_EQ(Screen(), "MainUI");

  SettingModule settings;
  settings.StartModule();
  Wait(0.5);
  Do("tap SoundCtrl");
  Do("expect record SettingData.Sound false");
}

TEST_F(DeviceServicesTest, TheAdNetworkListHoldsDistinctWellFormedIds) {
  const std::vector<std::string>& ids = SKAdNetworkConfig::skAdNetworkIdentifierList();
  EXPECT_EQ(ids.size(), 135u);
  // A set drops duplicates, so equal sizes mean that no id comes twice.
  EXPECT_EQ(std::set(ids.begin(), ids.end()).size(), ids.size());
  const std::regex form("[a-z0-9]{9,10}\\.skadnetwork");
  // regex_match needs the whole id to fit, so stray characters at either end fail.
  for (const std::string& id : ids) EXPECT_TRUE(std::regex_match(id, form)) << id;
}

}  // namespace
