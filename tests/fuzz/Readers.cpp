#include "fuzz/Readers.h"

#include "analytics/FirebaseLocalData.h"
#include "app/App.h"
#include "core/AppConfig.h"
#include "core/GameStart.h"
#include "data/net/GameNetwork.h"
#include "data/net/NTPLocalTime.h"
#include "data/net/NetworkTime.h"
#include "data/remote/RemoteConfigLocalData.h"
#include "data/save/CloudPayload.h"
#include "data/save/DataMng.h"
#include "data/save/SecurityUtil.h"
#include "data/tables/GameTable.h"
#include "data/tables/LevelHelp.h"
#include "data/tables/TableBase.h"
#include "data/tables/TableList.h"
#include "drive/Fixture.h"
#include "drive/Game.h"
#include "drive/Player.h"
#include "engine/gfx/render/SoftwareFrame.h"
#include "live/challenge/DCLevelArchive.h"
#include "play/board/LevelArchive.h"
#include "play/board/LoadTestDta.h"
#include "services/account/CloudSummary.h"
#include "shop/promotion/AdLoader.h"
#include "shop/promotion/CrossPromotionConfig.h"
#include "shop/promotion/CrossPromotionLogic.h"

namespace fuzz {
namespace {

using Seeds = std::vector<std::string>;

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

// Mutated ciphertext never gets past the cipher, so the readers are given plain text, and the text goes
// through the cipher both ways: what the game reads is what the decryption, with its decoding of text,
// answers.
std::string ThroughCipher(std::string_view plain, const std::string& key) {
  return SecurityUtil::Decrypt(SecurityUtil::Encrypt(plain, key), key);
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

constexpr std::string_view ArchiveDate = "20270104";

void ReadSaved(Storage& record) {
  DataMng::Load(record);
  // Its file is written without the JSON tree, and must hold the tree's text all the same.
  if (record.GetJsonText() != DumpJson(record.GetJObject()))
    throw std::logic_error("a record's text is not that of its JSON");
}

// Read in place, then given its defaults again for the next input.
template <class Record>
void ReadSingleton() {
  ReadSaved(Record::Get());
  Record::Get() = Record();
}

// A file of each record that is read from the data folder, and what reads it there.
struct SaveFile {
  std::string name;
  Action read;
  Json seed;
  Action before = [] {};
};

std::vector<SaveFile> saveFiles;

void ListSaveFiles() {
  const Json payload = RichPayload();
  const auto loadAll = [] {
    DataMng::Instance().LoadAll();
    DataMng::Instance().GetAllData();
  };
  for (const auto& [name, record] : json::Members(payload)) {
    if (record.is_object()) saveFiles.push_back({name, loadAll, record});
  }

  // Kept apart from the main records, and loaded by their services.
  saveFiles.push_back({FirebaseLocalData::Get().GetName(), ReadSingleton<FirebaseLocalData>,
                       payload[FirebaseLocalData::Get().GetName()]});
  saveFiles.push_back({RemoteConfigLocalData::Get().GetName(), ReadSingleton<RemoteConfigLocalData>,
                       payload[RemoteConfigLocalData::Get().GetName()]});

  Json archive = payload["LevelArchive"];
  archive["Date"] = ArchiveDate;
  saveFiles.push_back({DCLevelArchive(std::string(ArchiveDate)).GetName(),
                       [] {
                         DCLevelArchive loaded{std::string(ArchiveDate)};
                         ReadSaved(loaded);
                       },
                       archive});

  saveFiles.push_back(
      {"CrossPromotionData",
       [] {
         const std::vector<AdInfo> ads = {{"fernwick", "ClearBlocks", "f", 1},
                                          {"tidepool", "ClearBlocks", "t", 2}};
         CrossPromotionLogic logic;
         logic.Init({.clearUIBlockNum = 2, .clearUIMaxAppDisplayNum = 3});
         logic.SelectClearUIAdInfos(ads);
       },
       {{"Version", 1}, {"clearUICurrentAppDisplayNumDic", {{"fernwick", 2}, {"tidepool", 0}}}}});

  // Read when the game comes back from the background, which first writes it, and then asked for the time.
  saveFiles.push_back({"NTPLocalTimeData",
                       [] {
                         Scene::Instance().SetPaused(false);
                         NTPLocalTime::Instance().UtcNow().ToIso();
                       },
                       {{"LastTimestamp", 1798761600},
                        {"LastUptime", 1798700000},
                        {"LastOffset", 600},
                        {"BootId", "virtual"}},
                       [] {
                         NTPLocalTime::Instance();
                         Scene::Instance().SetPaused(true);
                       }});
}

// As the file's plain text, or no input would get past the cipher, which ReadReply tries.
void ReadSave(std::string_view bytes) {
  const SaveFile& save = saveFiles[TakeChoice(bytes, saveFiles.size())];
  const Path file = Files::DataFolder() / (save.name + ".dat");
  save.before();
  Files::Write(file, SecurityUtil::Encrypt(bytes, AppConfig::Keys::Storage()));
  save.read();
  Files::Remove(file);
}

Seeds SaveSeeds() {
  Seeds seeds;
  for (const SaveFile& save : saveFiles) seeds.push_back(WithChoice(seeds.size(), DumpJson(save.seed)));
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

void WaitForStartUp() {
  constexpr double LongestStartUp = 60;
  if (!drive::Player::WaitUntil(drive::Game::HasFinishedStartUp, LongestStartUp))
    throw std::logic_error("start-up did not finish");
}

// A copy that is accepted restarts the game in place, and every rule and screen that starts then reads it.
// Each input starts from the same records.
void StartWithCopy(std::string_view bytes) {
  static const std::string fresh = [] {
    app::StartGame();
    WaitForStartUp();
    return DataMng::Instance().GetAllData();
  }();
  constexpr double Playing = 2;
  DataMng& store = DataMng::Instance();
  store.SetAllData(fresh);
  try {
    store.SetAllData(bytes);
  } catch (const Error&) {
    return;
  }
  GameStart::Instance().restartApp();
  drive::Player::RunFrames();
  WaitForStartUp();
  drive::Player::Wait(Playing);
}

void Promote(const BasicInfo& limits, const std::vector<AdInfo>& ads) {
  CrossPromotionLogic logic;
  logic.Init(limits);
  logic.SelectMainUIAdInfo(ads);
  logic.SelectClearUIAdInfos(ads);
}

// What GameNetwork reads: a whole reply's answer is its member "result", and may be null. A bare answer is
// read too.
template <class T>
std::optional<T> Answer(const Json& reply) {
  const Json* result = json::Member(reply, "result");
  return FromJson<std::optional<T>>(result ? *result : reply);
}

void ReadReply(std::string_view bytes) {
  NetworkTime::ParseReply(bytes);
  Refusable([&] { SecurityUtil::Decrypt(bytes, AppConfig::Keys::Network()); });
  Json reply;
  Refusable([&] { reply = ParseJson(ThroughCipher(bytes, AppConfig::Keys::Network())); });
  Refusable([&] {
    if (const auto race = Answer<ActivityInfo>(reply)) {
      for (const int64_t time : {race->beginTime, race->endTime, race->resultEndTime})
        DateTime::FromUnixMilliseconds(time).ToLocal().ToIso();
    }
  });
  Refusable([&] { Answer<UpdateScoreResult>(reply); });
  Refusable([&] { Answer<std::vector<GroupPlayerRankInfo>>(reply); });
  Refusable([&] { Answer<SyncSocialAllData>(reply); });
  Refusable([&] { Answer<bool>(reply); });
  Refusable([&] {
    Promote(Answer<BasicInfo>(reply).value_or(BasicInfo()),
            {{"P", "MainBlock", "p", 1}, {"P", "ClearBlocks", "p", 1}});
  });
  Refusable([&] {
    Promote({.clearUIBlockNum = 4, .clearUIMaxAppDisplayNum = 1},
            Answer<std::vector<AdInfo>>(reply).value_or(std::vector<AdInfo>()));
  });
}

Seeds ReplySeeds() {
  const Json promotions = ParseJson(Resources::Read("server/promotions.json"));
  const Json race =
      ToJson(ActivityInfo{WeekendActivityType::Badge, 3, 1798761600000, 1799020800000, 1799193600000});
  return {DumpJson(race),
          DumpJson(Json{{"result", race}}),
          DumpJson(ToJson(UpdateScoreResult{1, 7})),
          DumpJson(ToJson(std::vector<GroupPlayerRankInfo>(2))),
          DumpJson(ToJson(SyncSocialAllData{"ann", SocialType::Facebook, "{}", "{}"})),
          DumpJson(Json{{"result", true}}),
          DumpJson(promotions["basicInfo"]),
          DumpJson(promotions["adInfos"]),
          SecurityUtil::Encrypt("{}", AppConfig::Keys::Network()),
          std::string(48, '\x24')};
}

void ReadTable(std::string_view bytes) {
  const auto tables = CreateAllTables(AssetType::GAME_TABLE);
  TableBase& table = *tables[TakeChoice(bytes, tables.size())];
  Refusable([&] { table.CreateTable(bytes); });
  Refusable([&] { table.CreateTable(SecurityUtil::Encrypt(bytes, AppConfig::Keys::Table())); });
}

Seeds TableSeeds() {
  constexpr size_t Lines = 8;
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
    level.SetLevelData(ThroughCipher(bytes, AppConfig::Keys::Table()));
    for (int difficulty = 0; difficulty < 4; ++difficulty) {
      // As the board asks when a letter lands. The dictionary reads each word's cells once: doing that for
      // every cell would be cubic in a long word, and the board never does.
      for (const auto& cell : level.BuildCells(difficulty)) {
        cell->PosText();
        level.GetWordsByPos(cell->Pos);
      }
      level.GetUnuseWord();
      level.GetWorldsDictionary();
    }
  });
}

// Each kind of level, boarded ones among them, and daily challenges.
Seeds MapSeeds() {
  Seeds seeds;
  for (const int level : {1, 7, 12, 17, 22, 32, 47, 62, 150, 333, 500, 999}) {
    seeds.push_back(LevelHelp::GetLevelMap(level, "Level"));
  }
  for (const int level : {1, 100, 540}) seeds.push_back(LevelHelp::GetLevelMap(level, "DCLevel"));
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
  Seeds seeds;
  for (const std::string name : {"fernwick", "tidepool", "starloom", "emberlane"}) {
    seeds.push_back(
        Resources::Read(fmt::format("server/download/crosspromotion/blockad/android/{}.json", name)));
  }
  return seeds;
}

constexpr Reader All[] = {
    {"save", ReadSave, SaveSeeds},
    {"cloud", ReadCloudCopy, CloudSeeds},
    {"reply", ReadReply, ReplySeeds},
    {"table", ReadTable, TableSeeds},
    {"map", ReadMap, MapSeeds},
    {"creative", ReadCreative, CreativeSeeds},
    {"start", StartWithCopy, CloudSeeds, true},
};

// The names and short texts of a JSON seed, as the reader compares them.
void CollectWords(const Json& json, std::set<std::string>& words) {
  constexpr size_t LongestText = 24;
  if (json.is_object()) {
    for (const auto& [key, value] : json::Members(json)) {
      words.insert(DumpJson(key));
      CollectWords(value, words);
    }
  } else if (json.is_array()) {
    for (const Json& item : json::Elements(json)) CollectWords(item, words);
  } else if (json.is_string() && json.get_ref<const std::string&>().size() <= LongestText) {
    words.insert(DumpJson(json));
  }
}

// A table's cells, which the reader compares with its keys and splits at its separators.
void CollectCells(std::string_view text, std::set<std::string>& words) {
  constexpr size_t LongestCell = 24;
  for (const std::string& line : Strings::Split(text, '\n')) {
    for (const std::string& cell : Strings::Split(line, '\t')) {
      if (!cell.empty() && cell.size() <= LongestCell) words.insert(cell);
    }
  }
}

}  // namespace

std::span<const Reader> Readers() { return All; }

void Prepare() {
  Log::SetEnabled(false);
  GameTable::Init(AssetType::GAME_TABLE).Detach();
  if (saveFiles.empty()) ListSaveFiles();
}

std::vector<std::string> Words(const Reader& reader) {
  std::set<std::string> words;
  for (const std::string& seed : reader.seeds()) {
    bool isJson = false;
    for (const std::string_view text : {std::string_view(seed), std::string_view(seed).substr(1)}) {
      if (isJson || !Json::accept(text)) continue;
      CollectWords(ParseJson(text), words);
      isJson = true;
    }
    if (!isJson && reader.name == "table") CollectCells(std::string_view(seed).substr(1), words);
  }
  return {words.begin(), words.end()};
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
