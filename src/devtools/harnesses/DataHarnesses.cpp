// Tables, save records, the cipher, settings and facts of the platform, tried by hand.

#include "analytics/FirebaseSDK.h"
#include "core/GameConfig.h"
#include "core/Util.h"
#include "data/save/PlayerData.h"
#include "data/save/SecurityUtil.h"
#include "data/save/SettingData.h"
#include "data/tables/RewardTables.h"
#include "devtools/Reflection.h"
#include "devtools/Tool.h"
#include "live/bonus/DailyRewordModule.h"
#include "platform/IStore.h"
#include "track/PlayerEvents.h"

BOOST_DESCRIBE_STRUCT(PlayerInitTrackEvent, (), (RewardCash, HintNum, SuperHintNum))

namespace devtools {
namespace {

namespace TableTest {

void Test1() {
  GameTable::Init(AssetType::GAME_TABLE).Detach();
  Log::Info("GameTable.IsInit: {}", TrueOrFalse(GameTable::IsInit()));
}

void Test3() {
  Test1();
  const UserTypeElement* payers = GetTable<UserTypeTable>().GetElement(1);
  if (!payers) return;
  Log::Info("userTypeItem.DailyBonusRatio[0]: {}", payers->DailyBonusRatio.at(0));
  Log::Info("userTypeItem.DailyBonusRatio[1]: {}", payers->ChapterBonusRatio.at(1));
}

constexpr auto Test = Test3;

}  // namespace TableTest

namespace SecurityTest {

void Test1() {
  constexpr std::string_view Map =
      R"({"width":4,"height":3,"wordInfos":[{"w":"BLUE","x":0,"y":1,"d":1},{"w":"RED","x":3,"y":0,"d":0}],)"
      R"("pre":[{"x":0,"y":1},{"x":3,"y":2},{"x":3,"y":1},{"x":2,"y":1}]})";
  Log::Info("r1: {}", SecurityUtil::CalcMD5(Map));
}

constexpr auto Test = Test1;

}  // namespace SecurityTest

namespace GameConfigTest {

Task<> Test() {
  co_await FirebaseSDK::Instance().Init();
  const auto& counts = GameConfig::Ad::RewardedVideo::LevelCountMap;
  Util::PrintJsonStr(ToJson(std::map(counts.begin(), counts.end())), "LevelCountMap: ");
  for (const auto& [level, count] : counts) Log::Info("{}:{}", level, count);
}

}  // namespace GameConfigTest

namespace DataMngTest {

void Test1() { SettingData::Get().Save(); }
void Test2() { Log::Info("name: {}", SettingData::Get().GetName()); }

void Test3() {
  PlayerData& player = PlayerData::Get();
  Log::Info("PlayerData.hintNum: {}", player.HintNum);
  player.HintNum = 3;
  player.Save();
}

void Test4() {
  SettingData& settings = SettingData::Get();
  Log::Info("Notification: {}", TrueOrFalse(settings.Notification()));
  settings.SetNotification(true);
  settings.Save();
}

constexpr auto Test = Test4;

}  // namespace DataMngTest

// These change the coins in memory only.
namespace DailyRewordModuleTest {

Task<> Test1() {
  co_await GameTable::Init(AssetType::GAME_TABLE);
  const int cash = PlayerData::Get().Cash = 360;
  const auto rows = GetTable<CashRewardAdjustTable>().Where(
      [&](const CashRewardAdjustElement& row) { return row.HintRatio * GameConfig::HintCash() >= cash; });
  Util::PrintJsonStr(rows.empty() ? Json() : ToJson(*rows.front()));
}

Task<> Test2() {
  co_await GameTable::Init(AssetType::GAME_TABLE);
  PlayerData::Get().Cash = 361;
  for (int i = 0; i < 10; ++i) Log::Info("{}", DailyRewordModule::getDailyBonusElement().Id);
}

constexpr auto Test = Test2;

}  // namespace DailyRewordModuleTest

namespace PlatformTest {

// A record's fields and its properties are one list here.
template <class Record>
void PrintObjProperties(const Record& record) {
  VisitMembers(record, [](const std::string& name, const auto& value) {
    Log::Info("{}:{} {}", name, DumpJson(ToJson(value)), NameOfType(value));
  });
}

void Test3() {
  using namespace platform::StoreName;
  constexpr const char* ByEdition[] = {Apple, GooglePlay, Amazon};
  Log::Info("appStore: {}", ByEdition[static_cast<int>(Util::GetIapProvider())]);
}

void Test4() {
  std::map<int, std::string> entries{{1, "1"}, {2, "2"}};
  entries.erase(1);
  for (const auto& [key, value] : entries) Log::Info("{}:{}", key, value);
}

void Test5() { PrintObjProperties(PlayerInitTrackEvent()); }
void Test7() { Log::Info("cur country:{}", Util::GetRegion()); }

}  // namespace PlatformTest
}  // namespace

Tools DataHarnesses() {
  return {
      DEV_TOOL(TableTest::Test),
      DEV_TOOL(TableTest::Test1),
      DEV_TOOL(TableTest::Test3),
      Vacant("TableTest.testRaw"),
      Vacant("TableTest.Test0"),
      Vacant("TableTest.Test2"),
      Vacant("TableTest.Test4"),
      DEV_TOOL(SecurityTest::Test),
      DEV_TOOL(SecurityTest::Test1),
      DEV_TOOL(GameConfigTest::Test),
      DEV_TOOL(DataMngTest::Test),
      DEV_TOOL(DataMngTest::Test1),
      DEV_TOOL(DataMngTest::Test2),
      DEV_TOOL(DataMngTest::Test3),
      DEV_TOOL(DataMngTest::Test4),
      DEV_TOOL(DailyRewordModuleTest::Test),
      DEV_TOOL(DailyRewordModuleTest::Test1),
      DEV_TOOL(DailyRewordModuleTest::Test2),
      DEV_TOOL(PlatformTest::Test3),
      DEV_TOOL(PlatformTest::Test4),
      DEV_TOOL(PlatformTest::Test5),
      DEV_TOOL(PlatformTest::Test7),
      Vacant("PlatformTest.Test"),
      Vacant("PlatformTest.Test1"),
      Vacant("PlatformTest.Test2"),
      Vacant("PlatformTest.Test6"),
      Vacant("PlatformTest.Test8"),
  };
}

}  // namespace devtools
