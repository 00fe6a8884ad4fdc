/*
 * Compares the two ways in which a record becomes JSON: GetJsonText writes the text directly,
 * while GetJObject builds a tree that DumpJson then prints. A short stretch of play fills the
 * records first, so that the comparison covers more than defaults.
 */
#include "analytics/FirebaseLocalData.h"
#include "data/remote/RemoteConfigLocalData.h"
#include "data/save/OtherData.h"
#include "data/save/PlayerData.h"
#include "data/save/SettingData.h"
#include "data/save/StatData.h"
#include "live/challenge/DCData.h"
#include "live/midweek/MidWeekActivityData.h"
#include "live/pass/BattlePassData.h"
#include "live/race/WeekendActivityData.h"
#include "live/wordday/WordDayData.h"
#include "play/board/LevelArchive.h"
#include "play/levels/LevelStatData.h"
#include "progression/cards/CardData.h"
#include "progression/goals/StatisticsData.h"
#include "shop/store/IAPData.h"
#include "support/GameTest.h"

namespace {

using RecordTextTest = GameTest;

// A file holds the text of the record's JSON, so a record written without the tree must read the same.
TEST_F(RecordTextTest, IsThatOfTheRecordsJson) {
  Start({.players = {"demo"}, .remote = {"BattlePassIsOpen2=true"}});
  // Opens a level and uses a button on its board, which places letters. The check at the end
  // depends on these steps.
  Do("play 1");
  Do("board");
  Do("tap TsBtn");
  Wait(2);
  // Listed by hand, so a new record is covered only once it is added here. The base pointers let
  // one loop serve them all.
  const std::vector<std::pair<const char*, const Storage*>> records = {
      {"PlayerData", &PlayerData::Get()},
      {"OtherData", &OtherData::Get()},
      {"DCData", &DCData::Get()},
      {"LevelArchive", &LevelArchive::Get()},
      {"IAPData", &IAPData::Get()},
      {"SettingData", &SettingData::Get()},
      {"StatData", &StatData::Get()},
      {"LevelStatData", &LevelStatData::Get()},
      {"CardData", &CardData::Get()},
      {"WeekendActivityData", &WeekendActivityData::Get()},
      {"MidWeekActivityData", &MidWeekActivityData::Get()},
      {"StatisticsData", &StatisticsData::Get()},
      {"BattlePassData", &BattlePassData::Get()},
      {"WordDayData", &WordDayData::Get()},
      {"FirebaseLocalData", &FirebaseLocalData::Get()},
      {"RemoteConfigLocalData", &RemoteConfigLocalData::Get()},
  };
  for (const auto& [name, record] : records) {
    // The texts must agree to the byte, so the order of fields, the escapes and the form of
    // numbers count too. The name tells which record differs.
    EXPECT_EQ(record->GetJsonText(), DumpJson(record->GetJObject())) << name;
  }
  // The board in play, with letters placed, is what most saves write.
  EXPECT_TRUE(std::ranges::any_of(LevelArchive::Get().WordItemCtrlList,
                                  [](const auto& cell) { return !cell.value.NowWord.empty(); }));
}

}  // namespace
