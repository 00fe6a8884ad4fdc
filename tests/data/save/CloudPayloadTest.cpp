/*
 * Checks the single text in which all of a player's records travel to the cloud and back.
 * GetAllData gathers the records and the daily boards, and SetAllData checks such a text, puts it
 * in their place and saves it. The tests compare payloads, files and the log to show that a good
 * one arrives complete and a bad one leaves no trace.
 */
#include "analytics/FirebaseLocalData.h"
#include "data/save/PlayerData.h"
#include "data/save/SaveTest.h"
#include "data/save/SettingData.h"
#include "live/challenge/DCData.h"
#include "live/challenge/DCLevelArchive.h"

namespace {

using testing::Contains;
using testing::HasSubstr;
using CloudPayloadTest = SaveTest;

TEST_F(CloudPayloadTest, CarriesAPlayerToAnotherDevice) {
  PlayerData::Get().SetIsRemoveAd(true);
  // 2^53 + 1, the first whole number that a double cannot hold. It survives only if it is never
  // turned into one.
  FirebaseLocalData::Get().FirstOpenTime = 9007199254740993;
  // Two days were started but only one has a saved board, hence the single entry in DCArchiveList
  // below.
  DCData::Get().Date2StartCount = {{"20240320", 3}, {"20240301", 2}};
  DCLevelArchive board("20240301");
  board.WordItemCtrlList = {{.value = {.NowWord = "A"}}};
  board.Save();
  const std::string payload = DataMng::Instance().GetAllData();

  // With these files gone and the records reloaded, the game stands as on a device that lacks this
  // progress.
  for (const char* name : {"PlayerData", "DC_20240301"}) Files::Remove(FileOf(name));
  FirebaseLocalData::Get().FirstOpenTime = 0;
  Relaunch();
  // Drops what the setup logged, so that only the import is judged.
  log.Take();
  DataMng::Instance().SetAllData(payload);

  EXPECT_THAT(log.Take(), testing::ElementsAre(HasSubstr("SetRemoveAd")));
  EXPECT_EQ(DataMng::Instance().GetAllData(), payload);
  EXPECT_EQ(ParseJson(payload).size(), 17u);
  EXPECT_EQ(ParseJson(payload)["DCArchiveList"].size(), 1u);
  EXPECT_EQ(Saved("DC_20240301")["WordItemCtrlList"][0]["value"]["NowWord"], "A");
  // Reloads from disk, to show that the import was saved and not just held in memory.
  Relaunch();
  EXPECT_EQ(DCData::Get().GetIndexByTime("20240301"), 2);
}

TEST_F(CloudPayloadTest, ARecordThatIsAbsentStaysAndOneThatIsPresentIsReplacedWhole) {
  SettingData::Get().Music = false;
  PlayerData::Get().Cash = 70;
  DataMng::Instance().SetAllData(R"({"PlayerData":{"Level":9}})");
  EXPECT_FALSE(SettingData::Get().Music);
  EXPECT_EQ(Saved("PlayerData")["Level"], 9);
  // The payload has no Cash, so it falls back to its default instead of keeping the 70.
  EXPECT_EQ(PlayerData::Get().Cash, 0);
}

TEST_F(CloudPayloadTest, AMalformedPayloadChangesAndReportsNothing) {
  const std::string before = DataMng::Instance().GetAllData();
  log.Take();
  // Each fault follows a sound PlayerData, so records applied one by one before the fault was met
  // would show up as Level 9.
  for (const std::string fault :
       {R"("WordDayData":null)", R"("CardData":{"BuyCardNum":"x"})", R"("DCArchiveList":[null])",
        R"("DCArchiveList":null)", R"("RemoteConfigLocalData":[])", "cut"}) {
    EXPECT_THROW(
        DataMng::Instance().SetAllData(R"({"PlayerData":{"Level":9,"IsBought":true},)" + fault + "}"), Error)
        << fault;
  }
  EXPECT_THROW(DataMng::Instance().SetAllData("[]"), Error);
  EXPECT_THAT(log.Take(), testing::IsEmpty());
  EXPECT_EQ(DataMng::Instance().GetAllData(), before);
}

TEST_F(CloudPayloadTest, OnlyADateOfEightDigitsNamesAFile) {
  DataMng::Instance().SetAllData(R"({
    "DCData": {"Date2StartCount": {"/../PlayerData": 1, "20240301": 1}},
    "DCArchiveList": [{"Date": "/../escaped"}, {"Date": "2024030"}, {"Date": "20240301"}]})");
  // The path and the date of seven digits are the two skipped. The bad key in Date2StartCount adds
  // no third message.
  EXPECT_THAT(log.Take(), Contains(HasSubstr("Skipped")).Times(2));
  EXPECT_FALSE(Files::Exists(FileOf("escaped")));
  EXPECT_FALSE(Files::Exists(FileOf("DC_2024030")));
  EXPECT_TRUE(Files::Exists(FileOf("DC_20240301")));
  EXPECT_EQ(ParseJson(DataMng::Instance().GetAllData())["DCArchiveList"].size(), 1u);
}

}  // namespace
