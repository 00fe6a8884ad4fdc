#include "fuzz/Readers.h"

#include "core/AppConfig.h"
#include "data/net/GameNetwork.h"
#include "data/net/NetworkTime.h"
#include "data/save/CloudPayload.h"
#include "data/save/DataMng.h"
#include "data/save/SecurityUtil.h"
#include "data/tables/GameTable.h"
#include "data/tables/LevelHelp.h"
#include "data/tables/TableBase.h"
#include "data/tables/TableList.h"
#include "drive/Fixture.h"
#include "engine/gfx/render/SoftwareFrame.h"
#include "play/board/LevelArchive.h"
#include "play/board/LoadTestDta.h"
#include "services/account/CloudSummary.h"
#include "shop/promotion/AdLoader.h"
#include "shop/promotion/CrossPromotionConfig.h"
#include "shop/promotion/CrossPromotionLogic.h"

namespace fuzz {
namespace {

using Seeds = std::vector<std::string>;

std::vector<std::string> recordNames;

void Refusable(const Action& read) {
  try {
    read();
  } catch (const Error&) {
    return;
  }
}

// The first byte of some inputs picks among several readers of a kind.
size_t TakeChoice(std::string_view& bytes, size_t choices) {
  if (bytes.empty()) return 0;
  return static_cast<uint8_t>(std::exchange(bytes, bytes.substr(1))[0]) % choices;
}

std::string WithChoice(size_t choice, std::string_view bytes) {
  return static_cast<char>(choice) + std::string(bytes);
}

// Every member, filled in as far as the fixtures go, with a board in play.
Json RichPayload() {
  Json payload = CloudPayload::Pack();
  payload.update(drive::Fixture::Load({"collector", "achiever", "challenger", "wordsmith", "pass", "racer"}),
                 true);
  LoadTestDta level;
  level.SetLevelData(LevelHelp::GetLevelMap(1, "Level"));
  payload["LevelArchive"]["WordItemCtrlList"] = ToJson(level.BuildCells(0));
  return payload;
}

// As the file's plain text, or no input would get past the cipher, which ReadReply tries.
void ReadSave(std::string_view bytes) {
  const Path file = Files::DataFolder() / (recordNames[TakeChoice(bytes, recordNames.size())] + ".dat");
  Files::Write(file, SecurityUtil::Encrypt(bytes, AppConfig::Keys::Storage()));
  DataMng::Instance().LoadAll();
  DataMng::Instance().GetAllData();
  Files::Remove(file);
}

Seeds SaveSeeds() {
  Json payload = RichPayload();
  Seeds seeds;
  for (const std::string& name : recordNames)
    seeds.push_back(WithChoice(seeds.size(), DumpJson(payload[name])));
  return seeds;
}

void ReadCloudCopy(std::string_view bytes) {
  Refusable([&] { CloudSummary::Parse(bytes).TimeText(); });
  DataMng& store = DataMng::Instance();
  const std::string before = store.GetAllData();
  try {
    store.SetAllData(bytes);
  } catch (const Error&) {
    if (store.GetAllData() != before) throw std::logic_error("a refused copy changed the records");
    return;
  }
  CloudPayload::Validate(ParseJson(store.GetAllData()));
  store.SetAllData(before);
}

Seeds CloudSeeds() {
  return {DumpJson(RichPayload()), DumpJson(ToJson(CloudSummary::OfThisDevice())),
          R"({"DCArchiveList": [{"Date": "20270104"}]})"};
}

void Promote(const BasicInfo& limits, const std::vector<AdInfo>& ads) {
  CrossPromotionLogic logic;
  logic.Init(limits);
  logic.SelectMainUIAdInfo(ads);
  logic.SelectClearUIAdInfos(ads);
}

void ReadReply(std::string_view bytes) {
  NetworkTime::ParseReply(bytes);
  Refusable([&] { SecurityUtil::Decrypt(bytes, AppConfig::Keys::Network()); });
  Json result;
  Refusable([&] { result = ParseJson(bytes); });
  Refusable([&] {
    const auto race = FromJson<ActivityInfo>(result);
    for (const int64_t time : {race.beginTime, race.endTime, race.resultEndTime})
      DateTime::FromUnixMilliseconds(time).ToLocal().ToIso();
  });
  Refusable([&] { FromJson<UpdateScoreResult>(result); });
  Refusable([&] { FromJson<std::vector<GroupPlayerRankInfo>>(result); });
  Refusable([&] { FromJson<SyncSocialAllData>(result); });
  Refusable([&] {
    Promote(FromJson<BasicInfo>(result), {{"P", "MainBlock", "p", 1}, {"P", "ClearBlocks", "p", 1}});
  });
  Refusable([&] {
    Promote({.clearUIBlockNum = 4, .clearUIMaxAppDisplayNum = 1}, FromJson<std::vector<AdInfo>>(result));
  });
}

Seeds ReplySeeds() {
  const Json promotions = ParseJson(Resources::Read("server/promotions.json"));
  return {DumpJson(ToJson(
              ActivityInfo{WeekendActivityType::Badge, 3, 1798761600000, 1799020800000, 1799193600000})),
          DumpJson(ToJson(UpdateScoreResult{1, 7})),
          DumpJson(ToJson(std::vector<GroupPlayerRankInfo>(2))),
          DumpJson(ToJson(SyncSocialAllData{"ann", SocialType::Facebook, "{}", "{}"})),
          DumpJson(promotions["basicInfo"]),
          DumpJson(promotions["adInfos"]),
          SecurityUtil::Encrypt("{}", AppConfig::Keys::Network()),
          std::string(48, '\x24')};
}

void ReadTable(std::string_view bytes) {
  const auto tables = CreateAllTables(AssetType::GAME_TABLE);
  TableBase& table = *tables[TakeChoice(bytes, tables.size())];
  Refusable([&] { table.CreateTable(bytes); });
  Refusable([&] { table.CreateFromPlainText(std::string(bytes)); });
}

Seeds TableSeeds() {
  constexpr size_t Lines = 4;
  Seeds seeds;
  for (const auto& table : CreateAllTables(AssetType::GAME_TABLE)) {
    const std::string file = Resources::Read(fmt::format("{}/0/{}.txt", table->bundleName, table->tableName));
    std::vector<std::string> lines =
        Strings::Split(SecurityUtil::Decrypt(file, AppConfig::Keys::Table()), '\n');
    lines.resize(std::min(lines.size() - 1, Lines));
    seeds.push_back(WithChoice(seeds.size(), Strings::Join(lines, "\n") + '\n'));
  }
  return seeds;
}

void ReadMap(std::string_view bytes) {
  Refusable([&] {
    LoadTestDta level;
    level.SetLevelData(std::string(bytes));
    for (int difficulty = 0; difficulty < 4; ++difficulty) {
      for (const auto& cell : level.BuildCells(difficulty)) cell->PosText();
      level.GetUnuseWord();
      level.GetWorldsDictionary();
    }
  });
}

Seeds MapSeeds() {
  Seeds seeds;
  for (int level = 1; level < 300; level += 23) seeds.push_back(LevelHelp::GetLevelMap(level, "Level"));
  return seeds;
}

// Its title goes all the way to pixels.
void ReadCreative(std::string_view bytes) {
  Files::Write(CrossPromotionConfig::LocalPathName() / "ad", bytes);
  const Ref<Node> creative = AdLoader().LoadAd("ad");
  if (!creative) return;
  SoftwareFrame().Update({54, 96});
  Scene::Instance().Clear();
}

Seeds CreativeSeeds() {
  return {Resources::Read("server/download/crosspromotion/blockad/android/fernwick.json")};
}

constexpr Reader All[] = {
    {"save", ReadSave, SaveSeeds},    {"cloud", ReadCloudCopy, CloudSeeds},
    {"reply", ReadReply, ReplySeeds}, {"table", ReadTable, TableSeeds},
    {"map", ReadMap, MapSeeds},       {"creative", ReadCreative, CreativeSeeds},
};

}  // namespace

std::span<const Reader> Readers() { return All; }

void Prepare() {
  Log::SetEnabled(false);
  GameTable::Init(AssetType::GAME_TABLE).Detach();
  const Json payload = CloudPayload::Pack();
  for (const auto& [name, record] : json::Members(payload)) {
    if (record.is_object()) recordNames.push_back(name);
  }
}

std::string Damage(std::string bytes, std::mt19937& dice) {
  static const std::string Pieces[] = {"null",
                                       "-1",
                                       "2147483647",
                                       "-2147483648",
                                       "9223372036854775807",
                                       "1e39",
                                       "[]",
                                       "{}",
                                       "\"\"",
                                       "\"\\u0000\"",
                                       "\xFF",
                                       "\t",
                                       ""};
  if (bytes.empty()) return bytes;
  const std::string& piece = Pieces[dice() % std::size(Pieces)];
  const size_t at = dice() % bytes.size();
  const size_t colon = bytes.find(':', at);
  if (colon == std::string::npos || dice() % 4 == 0) return bytes.replace(at, dice() % 8, piece);
  return bytes.replace(colon + 1, bytes.find_first_of(",}", colon) - colon - 1, piece);
}

void Feed(const Reader& reader, std::string_view bytes) {
  reader.read(bytes);
  if (Faults::Count() > 0) throw Error("{}", Faults::Last());
}

}  // namespace fuzz
