/*
 * Checks how records reach the disk and come back, through normal saves, failures and interrupted
 * starts. A Save is held until the end of the frame or the next change to another file, and
 * records saved under a Together go out as one group, written by a background writer with
 * Saves.pending as its safeguard. The tests block a record's temporary file to make writes fail,
 * and use hard links to notice whether a file was rewritten. Relaunch plays the part of a new
 * start by loading everything again.
 */
#include <cstdlib>

#include "data/save/OtherData.h"
#include "data/save/PlayerData.h"
#include "data/save/SaveTest.h"
#include "data/save/SettingData.h"
#include "data/save/StatData.h"
#include "data/save/StorageHelp.h"
#include "live/challenge/DCLevelArchive.h"

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::StartsWith;
using StorageTest = SaveTest;

// `direction` is -e or -d. The options -a and -A make it base64 on a single line, the form in
// which records are kept. The key and the vector are passed as hex, as openssl expects.
void RunOpenssl(std::string_view direction, const Path& in, const Path& out) {
  const std::string command = fmt::format("openssl enc {} -aes-256-cbc -a -A -K {} -iv {} -in '{}' -out '{}'",
                                          direction, Crypto::ToHex(AppConfig::Keys::Storage()),
                                          Crypto::ToHex("9071538246190735"), in.string(), out.string());
  ASSERT_EQ(std::system(command.c_str()), 0);
}

// Two records saved as one group.
void SaveTogether(int payNum, int videos) {
  // Lives to the end of the function, so both saves below fall within it and the group is complete
  // when it goes.
  const StorageHelp::Together together;
  StatData::Get().PayNum = payNum;
  StatData::Get().Save();
  OtherData::Get().WatchVideoAllTime = videos;
  OtherData::Get().Save();
}

TEST_F(StorageTest, FilesAreThoseOfOpenssl) {
  const Path plain = Files::DataFolder() / "plain.json";
  // Begins with a byte order mark and holds a field that the record does not know. Both must load,
  // and both are gone after the next save.
  Files::Write(plain,
               "\xEF\xBB\xBF"
               R"({"Music":false,"Retired":[1]})");
  RunOpenssl("-e", plain, FileOf("SettingData"));
  Relaunch();
  SettingData::Get().Sound = false;
  SettingData::Get().Save();
  EndFrame();
  RunOpenssl("-d", FileOf("SettingData"), plain);
  EXPECT_EQ(Files::Read(plain), R"({"Version":1,"Sound":false,"Music":false,"Notification":true})");
}

TEST_F(StorageTest, ADamagedFileIsLoggedAndKeptAside) {
  const std::string whole = Encrypted(R"({"Level":40,"Cash":900})");
  // In turn: empty, not base64, cut short, a JSON null, broken JSON, a text where a number
  // belongs, and the wrong key.
  for (const std::string& damaged :
       {std::string(), std::string("not base64!"), whole.substr(0, 24), Encrypted("null"), Encrypted("{"),
        Encrypted(R"({"Level":40,"Cash":"900"})"), SecurityUtil::Encrypt("{}", "another key, 16.")}) {
    SCOPED_TRACE(damaged);
    Files::Write(FileOf("PlayerData"), damaged);
    log.Take();
    Relaunch();
    EXPECT_THAT(log.Take(),
                ElementsAre(AllOf(StartsWith("DataMng Load Fail: "), EndsWith(",FileName:PlayerData"))));
    // Nothing was loaded, so this counts as a first open and the level is 1 again. The damaged
    // bytes stay available in the .bad file.
    EXPECT_TRUE(DataMng::Instance().Init());
    EXPECT_EQ(Saved("PlayerData")["Level"], 1);
    EXPECT_EQ(Files::Read(FileOf("PlayerData").string() + ".bad"), damaged);
  }
}

TEST_F(StorageTest, AFailedSaveKeepsTheOldFileAndIsMadeGoodByTheNext) {
  StatData& stats = StatData::Get();
  stats.Save();
  EndFrame();
  const Path obstacle = BlockWriting("StatData");
  stats.PayNum = 1;
  log.Take();
  stats.Save();
  EndFrame();
  // The failure is logged and not thrown, so play goes on with the old file still whole.
  EXPECT_THAT(log.Take(), ElementsAre(StartsWith("DataMng Save Fail: ")));
  EXPECT_EQ(Saved("StatData")["PayNum"], 0);

  std::filesystem::remove(obstacle);
  stats.Save();
  // Needs no EndFrame, since reading the file already shows the held save.
  EXPECT_EQ(Saved("StatData")["PayNum"], 1);
}

// A change that is not saved yet must not reach the disk before the files saved after it.
TEST_F(StorageTest, AHeldSaveWritesTheRecordAsItWasSaved) {
  PlayerData::Get().Cash = 7;
  PlayerData::Get().Save();
  // Changed after Save and never saved. The save of OtherData pushes the held PlayerData out, as
  // text taken when Save was called, so the level on disk stays 1.
  PlayerData::Get().Level = 42;
  OtherData::Get().Save();
  EXPECT_EQ(Saved("PlayerData")["Cash"], 7);
  EXPECT_EQ(Saved("PlayerData")["Level"], 1);
}

TEST_F(StorageTest, AFailedSaveIsNotRetriedOverANewerOne) {
  StatData& stats = StatData::Get();
  const Path obstacle = BlockWriting("StatData");
  stats.PayNum = 1;
  stats.Save();
  EndFrame();
  std::filesystem::remove(obstacle);
  stats.PayNum = 2;
  stats.Save();
  // The failed save held PayNum 1. Retrying it now would undo the 2 saved since.
  StorageHelp::RetryFailedSaves();
  EndFrame();
  EXPECT_EQ(Saved("StatData")["PayNum"], 2);
}

// The group file that a kill left: applied whole when sound, and otherwise never over the good files.
TEST_F(StorageTest, ASavesGroupCutShortIsFinishedOnlyWhenSound) {
  const Path pending = Files::DataFolder() / "Saves.pending";
  // The form of the pending file: each file name with the complete encrypted text that belongs in
  // it.
  const auto group = [&](const std::string& player,
                         const std::string& other = Encrypted(R"({"IsRated":true})")) {
    return DumpJson(Json{{"OtherData.dat", other}, {"PlayerData.dat", player}});
  };
  const std::string sound = Encrypted(R"({"Level":41})");
  struct Case {
    std::string held;
    int level;
  };
  // One bad member spoils the whole group, even when the player's part is sound. A name that leads
  // out of the data folder is refused as well. In these cases level 40 stays.
  for (const auto& [held, level] :
       {Case{group(sound), 41}, Case{"not json", 40}, Case{group(sound).substr(0, 30), 40},
        Case{group("not base64!"), 40},
        Case{group(SecurityUtil::Encrypt(R"({"Level":41})", "another key, 16.")), 40},
        Case{group(Encrypted("null")), 40}, Case{group(sound, Encrypted("{")), 40},
        Case{DumpJson(Json{{"../PlayerData.dat", sound}}), 40}}) {
    SCOPED_TRACE(held);
    // Puts the good file back, as the round before may have changed it.
    RelaunchWith("PlayerData", R"({"Level":40})");
    Files::Remove(FileOf("OtherData"));
    Files::Write(pending, held);
    Relaunch();
    EXPECT_EQ(PlayerData::Get().Level, level);
    // Gone in either case, so that the next start does not meet it again. A refused one is kept as
    // .bad.
    EXPECT_FALSE(Files::Exists(pending));
    if (level == 40) EXPECT_EQ(Files::Read(pending.string() + ".bad"), held);
  }
}

TEST_F(StorageTest, AGroupFileThatOutlivesItsStartBringsNoOlderSaveBack) {
  const Path pending = Files::DataFolder() / "Saves.pending";
  RelaunchWith("PlayerData", R"({"Level":40})");
  // The group's second file cannot be written at this start.
  const Path obstacle = BlockWriting("StatData");
  Files::Write(pending, DumpJson(Json{{"PlayerData.dat", Encrypted(R"({"Level":41})")},
                                      {"StatData.dat", Encrypted(R"({"PayNum":1})")}}));
  // Level 41 is applied but StatData cannot be, so the group is not finished at this start.
  Relaunch();
  PlayerData::Get().Level = 42;
  PlayerData::Get().Save();
  EndFrame();
  std::filesystem::remove(obstacle);
  Relaunch();
  // Had the old group been applied again as it was, the level would be back at 41.
  EXPECT_EQ(PlayerData::Get().Level, 42);
}

TEST_F(StorageTest, ASaveThatChangesNothingWritesNothing) {
  StatData::Get().Save();
  EndFrame();
  // A save puts a new file in the place of the old one, which would part the two names. As long as
  // both are the same file, nothing was written.
  std::filesystem::create_hard_link(FileOf("StatData"), FileOf("Twin"));
  StatData::Get().Save();
  EndFrame();
  EXPECT_TRUE(std::filesystem::equivalent(FileOf("StatData"), FileOf("Twin")));
  // An unchanged record is skipped only while its file is there; a missing one is written again.
  Files::Remove(FileOf("StatData"));
  StatData::Get().Save();
  EXPECT_TRUE(Files::Exists(FileOf("StatData")));
}

// A group's state of a file is newer than the one held back for it, which need not be written first.
TEST_F(StorageTest, AGroupReplacesWhatIsHeldBackForItsFiles) {
  StatData& stats = StatData::Get();
  stats.Save();
  EndFrame();
  std::filesystem::create_hard_link(FileOf("StatData"), FileOf("Twin"));
  stats.PayNum = 1;
  stats.Save();
  // The disk has PayNum 0 and the held save has 1. The group brings 0 again, so if the held save
  // is dropped the file needs no write and the link stays whole.
  SaveTogether(0, 3);
  EndFrame();
  EXPECT_TRUE(std::filesystem::equivalent(FileOf("StatData"), FileOf("Twin")));
  EXPECT_EQ(Saved("OtherData")["WatchVideoAllTime"], 3);
}

// The group's files are written behind the frame, and nothing after it may overtake them.
TEST_F(StorageTest, AGroupIsWrittenBehindTheFrameAndNeverOvertaken) {
  const Path pending = Files::DataFolder() / "Saves.pending";
  StatData& stats = StatData::Get();
  // Repeated because the outcome could depend on which thread is faster. One lucky round would
  // prove little.
  for (int round = 1; round <= 20; ++round) {
    SaveTogether(round, round);
    if (round == 1) {
      Files::WaitForWriter();
      // The pending file is removed once the group's files are in place.
      EXPECT_FALSE(std::filesystem::exists(pending));
      EXPECT_EQ(Saved("OtherData")["WatchVideoAllTime"], 1);
    }
    // At once, while the writer may still hold the group's older state of the file.
    stats.PayNum = -round;
    stats.Save();
    EndFrame();
    EXPECT_EQ(Saved("StatData")["PayNum"], -round);
    EXPECT_EQ(Saved("OtherData")["WatchVideoAllTime"], round);
  }
  Files::WaitForWriter();
  EXPECT_FALSE(std::filesystem::exists(pending));
}

// The writer's failures come back as the main thread's: logged, and owed until the disk takes them.
TEST_F(StorageTest, AFileThatTheGroupsWriterFailsIsOwed) {
  StatData& stats = StatData::Get();
  stats.Save();
  EndFrame();
  const Path obstacle = BlockWriting("StatData");
  log.Take();
  SaveTogether(1, 1);
  Files::WaitForWriter();
  // Only the blocked file fails; the group's other file is written as usual.
  EXPECT_THAT(log.Take(), ElementsAre(StartsWith("DataMng Save Fail: ")));
  EXPECT_EQ(Saved("StatData")["PayNum"], 0);
  EXPECT_EQ(Saved("OtherData")["WatchVideoAllTime"], 1);

  std::filesystem::remove(obstacle);
  OtherData::Get().WatchVideoAllTime = 2;
  OtherData::Get().Save();
  EndFrame();
  // StatData was not saved again: the save of OtherData gave the owed write its chance, and the 1
  // from the group arrived.
  EXPECT_EQ(Saved("StatData")["PayNum"], 1);
}

TEST_F(StorageTest, LoadingReportsNoEvents) {
  log.Take();
  RelaunchWith("SettingData", R"({"Notification":false})");
  // Set in play, flags such as IsRemoveAd are reported. Read from a file they must not be, or each
  // start would report them again.
  RelaunchWith("PlayerData", R"({"IsRated":true,"IsBought":true,"IsRemoveAd":true})");
  EXPECT_THAT(log.Take(), IsEmpty());
  EXPECT_FALSE(SettingData::Get().Notification());
  EXPECT_TRUE(PlayerData::Get().IsRemoveAd());
}

TEST_F(StorageTest, AnOldStatisticsFileGainsItsFirstPayment) {
  // At version 1 the last purchase is taken over as the first and saved at once. At version 2 the
  // missing field is left unset, as the step has already been done.
  RelaunchWith("StatData", R"({"Version":1,"LastBoughtTime":"2024-03-01T10:00:00"})");
  EXPECT_EQ(Saved("StatData")["FirstPayTime"], "2024-03-01T10:00:00");
  RelaunchWith("StatData", R"({"Version":2,"LastBoughtTime":"2024-03-01T10:00:00"})");
  EXPECT_TRUE(StatData::Get().FirstPayTime.IsUnset());
}

TEST_F(StorageTest, OnlyAnUnfinishedBoardCanBeResumed) {
  for (const bool isLocked : {false, true}) {
    DCLevelArchive saved("20240315"), loaded("20240315");
    // With both cells locked the board is finished, so loading leaves the record empty. One open
    // cell is enough for it to be resumed.
    saved.WordItemCtrlList = {{.value = {.IsLock = true}}, {.value = {.IsLock = isLocked}}};
    saved.LevelDataMD5Code = "digest";
    saved.Save();
    DataMng::Load(loaded);
    EXPECT_EQ(loaded.LevelDataMD5Code, isLocked ? "" : "digest");
  }
}

TEST_F(StorageTest, TheVideoAverageCountsOnlyThisWeeksDaysWithVideos) {
  const DateTime day(2024, 3, 15);
  // Today has 1 + 3 = 4 videos and six days back has 2, so two days share 6 and the average is 3.
  // The 50 lie seven days back and fall out, and the five days without videos do not lower the
  // result.
  for (const auto& [back, times] : {std::pair(0, 1), {0, 3}, {6, 2}, {7, 50}}) {
    OtherData::Get().AddWatchVideoNum(day.AddDays(-back), times);
  }
  Relaunch();
  EXPECT_EQ(OtherData::Get().GetLastSevenDayWatchVideoAverage(day), 3);
  EXPECT_EQ(OtherData::Get().GetLastSevenDayWatchVideoAverage(day.AddDays(7)), 0);
}

TEST_F(StorageTest, AByteOrderMarkSelectsTheEncoding) {
  using namespace std::string_literals;
  // The same text in UTF-16, low byte first and then high byte first. The square lies beyond 16
  // bits and takes the pair D83D DFE9. The s suffix is needed, as the zero bytes would otherwise
  // end the strings early.
  for (const std::string& bytes : {"\xFF\xFEq\0\x3D\xD8\xE9\xDF"s, "\xFE\xFF\0q\xD8\x3D\xDF\xE9"s}) {
    EXPECT_EQ(SecurityUtil::Decrypt(Encrypted(bytes), AppConfig::Keys::Storage()), "q\U0001F7E9");
  }
}

}  // namespace
