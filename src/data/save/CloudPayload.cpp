/*
 * Gathers the player's records into one JSON object and writes such an object back over them.
 * Restore first validates the whole payload, then keeps an encrypted copy in a pending file,
 * replaces and saves the records one by one, and removes the copy at the end. If the process stops
 * in between, the copy remains and FinishInterruptedRestore runs the same Restore again. Both
 * directions use the same record lists and member names, so a record left out of the lists is
 * neither packed nor restored.
 */
#include "data/save/CloudPayload.h"

#include "analytics/FirebaseLocalData.h"
#include "core/AppConfig.h"
#include "data/remote/RemoteConfigLocalData.h"
#include "data/save/DataMng.h"
#include "data/save/OtherData.h"
#include "data/save/PlayerData.h"
#include "data/save/SecurityUtil.h"
#include "data/save/SettingData.h"
#include "data/save/StatData.h"
#include "live/challenge/DCData.h"
#include "live/challenge/DCLevelArchive.h"
#include "live/midweek/MidWeekActivityData.h"
#include "live/pass/BattlePassData.h"
#include "live/race/WeekendActivityData.h"
#include "live/wordday/WordDayData.h"
#include "play/levels/LevelStatData.h"
#include "progression/cards/CardData.h"
#include "progression/goals/StatisticsData.h"
#include "shop/store/IAPData.h"

namespace CloudPayload {
namespace {

constexpr std::string_view unfinishedDCArchiveListKey = "DCArchiveList";
constexpr size_t DateKeyLength = 8;

std::vector<Storage*> MainRecords() {
  return {&PlayerData::Get(),
          &OtherData::Get(),
          &DCData::Get(),
          &LevelArchive::Get(),
          &IAPData::Get(),
          &SettingData::Get(),
          &StatData::Get(),
          &LevelStatData::Get(),
          &CardData::Get(),
          &WeekendActivityData::Get(),
          &MidWeekActivityData::Get(),
          &StatisticsData::Get(),
          &BattlePassData::Get(),
          &WordDayData::Get()};
}

std::vector<Storage*> ServiceRecords() { return {&FirebaseLocalData::Get(), &RemoteConfigLocalData::Get()}; }

// A date becomes part of a file's name, and may have come from outside.
bool AcceptDate(std::string_view date) {
  if (date.size() == DateKeyLength && Strings::IsDigits(date)) return true;
  Log::Error("Skipped a daily-challenge archive whose date is {:?}", date);
  return false;
}

std::vector<DCLevelArchive> GetDCLevelArchive() {
  std::vector<DCLevelArchive> archives;
  for (const auto& [date, stars] : DCData::Get().Date2StartCount) {
    // The stars are tested first, so a finished day is passed over without a log line, whatever
    // its date looks like.
    if (stars < DCData::MaxStars && AcceptDate(date)) DataMng::Load(archives.emplace_back(date));
  }
  return archives;
}

std::vector<DCLevelArchive> ReadDCLevelArchive(const Json& payload) {
  const Json* list = json::Member(payload, unfinishedDCArchiveListKey);
  // A missing list counts as empty, but null is refused, which makes Validate fail before anything
  // is written.
  if (!list) return {};
  if (list->is_null()) throw Error("expected an array in JSON, but found null");
  return FromJson<std::vector<DCLevelArchive>>(*list);
}

void SaveDCLevelArchive(const std::vector<DCLevelArchive>& archives) {
  for (const DCLevelArchive& archive : archives) {
    // A bad date costs only its own archive, not the restore: "20240105" passes, while "2024-1-5"
    // has eight characters but not only digits.
    if (AcceptDate(archive.Date)) archive.Save();
  }
}

// As a load, so that a payload which is then refused has reported no events.
void ValidateRecord(const Storage& record, const Json& payload) {
  const Storage::LoadingScope quiet(record);
  if (const Json* source = json::Member(payload, record.GetName())) record.Validate(*source);
}

void SetData(Storage& record, const Json& payload) {
  const Json* source = json::Member(payload, record.GetName());
  // A record that the payload lacks keeps its present contents, in memory and on file.
  if (!source) return;
  record.Replace(*source);
  record.Save();
}

std::vector<Storage*> AllRecords() {
  std::vector<Storage*> records = MainRecords();
  std::ranges::copy(ServiceRecords(), std::back_inserter(records));
  return records;
}

// Holds the payload while its records are being written one by one.
Path RestoreFile() { return Files::DataFolder() / "CloudRestore.pending"; }

void LoggingFailure(const Action& step) {
  try {
    step();
  } catch (const Error& error) {
    Log::Error("CloudPayload: {}", error.what());
  }
}

}  // namespace

Json Pack() {
  Json payload = json::EmptyObject();
  for (const Storage* record : MainRecords()) json::Put(payload, record->GetName(), record->GetJObject());
  json::Put(payload, unfinishedDCArchiveListKey, ToJson(GetDCLevelArchive()));
  for (const Storage* record : ServiceRecords()) json::Put(payload, record->GetName(), record->GetJObject());
  return payload;
}

void Validate(const Json& payload) {
  json::ExpectObject(payload);
  for (const Storage* record : AllRecords()) ValidateRecord(*record, payload);
  // Called only for its errors; Restore reads the list again when it saves the archives.
  ReadDCLevelArchive(payload);
}

void Restore(const Json& payload) {
  Validate(payload);
  // Failing to write the copy is only logged: the restore goes on, without the means to resume.
  LoggingFailure([&] {
    Files::Write(RestoreFile(), SecurityUtil::Encrypt(DumpJson(payload), AppConfig::Keys::Storage()));
  });
  for (Storage* record : AllRecords()) SetData(*record, payload);
  SaveDCLevelArchive(ReadDCLevelArchive(payload));
  // Reached only if no step above threw; otherwise the copy stays for the next load to replay.
  LoggingFailure([] { Files::Remove(RestoreFile()); });
}

void FinishInterruptedRestore() {
  LoggingFailure([] {
    if (!Files::Exists(RestoreFile())) return;
    Restore(ParseJson(SecurityUtil::Decrypt(Files::Read(RestoreFile()), AppConfig::Keys::Storage())));
  });
}

}  // namespace CloudPayload
