#pragma once

#include "data/save/Storage.h"

class LevelArchive;

// Owns the fourteen main records, which are loaded on first use. Each is reached as `PlayerData::Get()`.
class DataMng {
 public:
  static DataMng& Instance();

  // Applies the first-open defaults; true on the very first open, or after the player record was lost.
  bool Init();
  // Forgets what is in memory and reads every main record from its file.
  void LoadAll();

  // The archive of the regular level in progress, which is the record LevelArchive.
  LevelArchive& LevelArchiveData();

  // With the save key; also for records that the store does not own.
  static void Load(Storage& record);
  static void Save(const Storage& record);

  // The cloud payload.
  std::string GetAllData() const;
  // Restores and saves the records that the payload holds. Throws, changing nothing, if any is malformed.
  void SetAllData(std::string_view content);

 private:
  template <class>
  friend class MainRecord;
  struct Records;

  DataMng();
  ~DataMng();

  std::unique_ptr<Records> records_;
  bool isLoaded_ = false;
};
