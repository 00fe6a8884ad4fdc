#include "data/save/StorageHelp.h"

#include "data/save/SecurityUtil.h"
#include "data/save/Storage.h"

namespace StorageHelp {
namespace {

std::optional<std::string> storageKey;

// What each file was last known to hold: many saves change nothing, and need not wait for the disk.
std::map<Path, std::string> knownContent;

// What the disk has refused. A record may not change again for a long time, so it is owed.
std::map<Path, std::string> unwritten;

// Answers whether it had to write.
bool WriteIfChanged(const Path& file, std::string content, Files::Durability durability) {
  std::string& known = knownContent[file];
  unwritten.erase(file);
  if (known == content && Files::Exists(file)) return false;
  try {
    Files::Write(file, content, durability);
  } catch (const Error&) {
    unwritten[file] = std::move(content);
    throw;
  }
  known = std::move(content);
  return true;
}

// The record's next save replaces the file, and with it the last chance of a repair.
void KeepUnreadable(const Path& file) {
  std::error_code error;
  std::filesystem::copy_file(file, file.string() + ".bad", std::filesystem::copy_options::overwrite_existing,
                             error);
  if (error) Log::Error("cannot keep a copy of {}: {}", file.string(), error.message());
}

void ReadFile(const Path& file, Storage& record, const std::string& key) {
  knownContent.erase(file);
  try {
    std::string content = Files::Read(file);
    record.Replace(ParseJson(SecurityUtil::Decrypt(content, key)));
    knownContent[file] = std::move(content);
  } catch (const std::exception&) {
    KeepUnreadable(file);
    throw;
  }
}

}  // namespace

std::string StorageKey() { return storageKey ? *storageKey : Settings::Text("Keys.DefaultStorage"); }

void SetStorageKey(std::string key) { storageKey = std::move(key); }

Path GetDataFilePath(const Storage& record) {
  const std::string name = record.GetName();
  if (Strings::Contains(name, "/")) throw Error("a record's name cannot hold a folder: {}", name);
  return Files::DataFolder() / (name + ".dat");
}

void Load(Storage& record, const std::string& key) {
  const Storage::LoadingScope loading(record);
  try {
    const Path file = GetDataFilePath(record);
    if (!Files::Exists(file)) return;
    record.BeforeLoad();
    ReadFile(file, record, key);
    record.AfterLoad();
  } catch (const std::exception& error) {
    Log::Error("DataMng Load Fail: {},FileName:{}", error.what(), record.GetName());
  }
}

void Save(const Storage& record, const std::string& key) {
  try {
    const Path file = GetDataFilePath(record);
    // A board saves several times in a frame, and only its last state need reach the disk: so the copy is
    // encoded only if it is still the last when the write is done.
    Files::Defer(file, [file, key, copy = record.Snapshot(), durability = record.SaveDurability()] {
      try {
        if (WriteIfChanged(file, SecurityUtil::Encrypt(DumpJson(copy->GetJObject()), key), durability))
          RetryFailedSaves();
      } catch (const std::exception& error) {
        Log::Error("DataMng Save Fail: {}", error.what());
      }
    });
    record.AfterSave();
  } catch (const std::exception& error) {
    Log::Error("DataMng Save Fail: {}", error.what());
  }
}

void RetryFailedSaves() {
  // A held save is newer than what a file is owed, and clears the debt.
  Files::DoDeferred();
  for (auto& [file, content] : std::exchange(unwritten, {})) {
    try {
      WriteIfChanged(file, std::move(content), Files::Durability::Flushed);
    } catch (const Error&) {
      // It is owed again, and has been logged once.
      continue;
    }
  }
}

}  // namespace StorageHelp
