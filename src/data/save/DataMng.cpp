#include "data/save/DataMng.h"

#include <tuple>

#include "core/AppConfig.h"
#include "data/save/CloudPayload.h"
#include "data/save/DataMngHelp.h"
#include "data/save/OtherData.h"
#include "data/save/PlayerData.h"
#include "data/save/SettingData.h"
#include "data/save/StatData.h"
#include "data/save/StorageHelp.h"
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

struct DataMng::Records {
  // In the order of loading.
  std::tuple<PlayerData, SettingData, OtherData, LevelArchive, IAPData, StatData, DCData, LevelStatData,
             WeekendActivityData, MidWeekActivityData, StatisticsData, CardData, BattlePassData, WordDayData>
      all;
};

template <class Record>
Record& MainRecord<Record>::Get() {
  return std::get<Record>(DataMng::Instance().records_->all);
}

template class MainRecord<PlayerData>;
template class MainRecord<SettingData>;
template class MainRecord<OtherData>;
template class MainRecord<LevelArchive>;
template class MainRecord<IAPData>;
template class MainRecord<StatData>;
template class MainRecord<DCData>;
template class MainRecord<LevelStatData>;
template class MainRecord<WeekendActivityData>;
template class MainRecord<MidWeekActivityData>;
template class MainRecord<StatisticsData>;
template class MainRecord<CardData>;
template class MainRecord<BattlePassData>;
template class MainRecord<WordDayData>;

// However early it is reached, its records must be written with the key that they are read with.
DataMng::DataMng() : records_(std::make_unique<Records>()) {
  StorageHelp::SetStorageKey(AppConfig::Keys::Storage());
}

DataMng::~DataMng() = default;

// Loading is no part of the constructor, since a record that is being loaded may reach the store.
DataMng& DataMng::Instance() {
  static DataMng instance;
  if (!instance.isLoaded_) instance.LoadAll();
  return instance;
}

LevelArchive& DataMng::LevelArchiveData() { return std::get<LevelArchive>(records_->all); }

bool DataMng::Init() { return DataMngHelp::SetDefault(); }

void DataMng::LoadAll() {
  // A save that waits would otherwise write the fresh records over the files.
  Files::DoDeferred();
  StorageHelp::FinishInterruptedSaves();
  isLoaded_ = true;
  *records_ = Records();
  std::apply([](auto&... records) { (Load(records), ...); }, records_->all);
  CloudPayload::FinishInterruptedRestore();
}

void DataMng::Load(Storage& record) { StorageHelp::Load(record, AppConfig::Keys::Storage()); }

void DataMng::Save(const Storage& record) { StorageHelp::Save(record, AppConfig::Keys::Storage()); }

std::string DataMng::GetAllData() const { return DumpJson(CloudPayload::Pack()); }

void DataMng::SetAllData(std::string_view content) { CloudPayload::Restore(ParseJson(content)); }
