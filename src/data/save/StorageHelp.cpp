#include "data/save/StorageHelp.h"

#include "data/save/SecurityUtil.h"
#include "data/save/Storage.h"

namespace StorageHelp {
namespace {

std::optional<std::string> storageKey;

// Every record's file is named the one way, so its text tells it; comparing paths part by part cost a group
// more than its bookkeeping.
struct ByText {
  bool operator()(const Path& one, const Path& other) const { return one.native() < other.native(); }
};

// What each file was last known to hold: many saves change nothing, and need not wait for the disk.
std::map<Path, std::string, ByText> knownContent;

// What the disk has refused. A record may not change again for a long time, so it is owed.
std::map<Path, std::string, ByText> unwritten;

struct HeldSave {
  Path file;
  std::string key;
  std::shared_ptr<const Storage> copy;
  Files::Durability durability;
};

// Of the open Together scopes: how deep, and what their saves would have written, in the order of first save.
int togetherDepth = 0;
std::vector<HeldSave> held;

// Holds a group's contents while its files are being written one by one.
Path GroupFile() { return Files::DataFolder() / "Saves.pending"; }

// The group file outlived its group. It must go before any file changes again, or the next start would put
// its older states back over the newer ones.
bool isGroupFileLeft = false;

void RemoveGroupFile() {
  Files::Remove(GroupFile());
  isGroupFileLeft = false;
}

// Whether writing the content would change the file.
bool Differs(const Path& file, const std::string& content) {
  Files::WaitForWriter();
  const auto known = knownContent.find(file);
  return known == knownContent.end() || known->second != content || !Files::Exists(file);
}

void WriteChange(const Path& file, std::string content, Files::Durability durability) {
  // What the writer reports of this file must come before this write, not after it.
  Files::WaitForWriter();
  unwritten.erase(file);
  try {
    if (isGroupFileLeft) RemoveGroupFile();
    Files::Write(file, content, durability);
  } catch (const Error&) {
    unwritten[file] = std::move(content);
    throw;
  }
  knownContent[file] = std::move(content);
}

// Answers whether it had to write.
bool WriteIfChanged(const Path& file, std::string content, Files::Durability durability) {
  if (Differs(file, content)) {
    WriteChange(file, std::move(content), durability);
    return true;
  }
  unwritten.erase(file);
  return false;
}

// The record's next save replaces the file, and with it the last chance of a repair.
void KeepUnreadable(const Path& file) {
  std::error_code error;
  std::filesystem::copy_file(file, file.string() + ".bad", std::filesystem::copy_options::overwrite_existing,
                             error);
  if (error) Log::Error("cannot keep a copy of {}: {}", file.string(), error.message());
}

void ReadFile(const Path& file, Storage& record, const std::string& key) {
  Files::WaitForWriter();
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

std::string Encode(const HeldSave& save) { return SecurityUtil::Encrypt(save.copy->GetJsonText(), save.key); }

void LoggingFailure(const std::function<void()>& step) {
  try {
    step();
  } catch (const std::exception& error) {
    Log::Error("DataMng Save Fail: {}", error.what());
  }
}

// With the content when it is already encoded.
void Defer(HeldSave save, std::string content = {}) {
  // A board saves several times in a frame, and only its last state need reach the disk: so the copy is
  // encoded only if it is still the last when the write is done.
  const Path file = save.file;
  Files::Defer(file, [save = std::move(save), content = std::move(content)]() mutable {
    LoggingFailure([&] {
      if (content.empty()) content = Encode(save);
      if (WriteIfChanged(save.file, std::move(content), save.durability)) RetryFailedSaves();
    });
  });
}

// The group file maps each file's name to its content. Contents are Base64, which needs no escaping and is
// too long to be looked through again.
std::string GroupText(const std::vector<std::pair<HeldSave, std::string>>& changed) {
  std::map<std::string, std::string_view> group;
  for (const auto& [save, content] : changed) group[save.file.filename().string()] = content;
  std::string text;
  json::Writer writer(text);
  writer.Put('{');
  bool isFirst = true;
  for (const auto& [name, content] : group) {
    writer.Separate(isFirst);
    writer.Name(name);
    writer.Put('"');
    writer.Raw(content);
    writer.Put('"');
  }
  writer.Put('}');
  return text;
}

using Changes = std::vector<std::pair<HeldSave, std::string>>;

void WriteOneByOne(Changes changed) {
  for (auto& [save, content] : changed) {
    LoggingFailure([&] { WriteChange(save.file, std::move(content), save.durability); });
  }
  isGroupFileLeft = true;
  LoggingFailure(RemoveGroupFile);
  RetryFailedSaves();
}

// What the writer does once the group file is on the disk, and what comes of it.
struct GroupWrite {
  struct Change {
    Path file;
    std::string content;
    Files::Durability durability;
    std::string failure;
  };
  std::vector<Change> changes;
  Path groupFile;
  std::string removalFailure;
};

// The group is safe once its file is on the disk, as a start finishes it: so the frame need not wait for the
// rest, in the same order. What the main thread knows of the files changes only once the writer is done.
void WriteBehind(Changes changed) {
  auto group = std::make_shared<GroupWrite>();
  group->groupFile = GroupFile();
  std::vector<Path> files{group->groupFile};
  for (auto& [save, content] : changed) {
    unwritten.erase(save.file);
    files.push_back(save.file);
    group->changes.push_back({save.file, std::move(content), save.durability, {}});
  }
  isGroupFileLeft = true;
  Files::WriteBehind(
      [group] {
        const auto failing = [](std::string& failure, const std::function<void()>& step) {
          try {
            step();
          } catch (const std::exception& error) {
            failure = error.what();
          }
        };
        for (GroupWrite::Change& change : group->changes) {
          failing(change.failure, [&] { Files::Write(change.file, change.content, change.durability); });
        }
        failing(group->removalFailure, [&] { Files::Remove(group->groupFile); });
      },
      [group] {
        for (GroupWrite::Change& change : group->changes) {
          if (change.failure.empty()) {
            knownContent[change.file] = std::move(change.content);
          } else {
            Log::Error("DataMng Save Fail: {}", change.failure);
            unwritten[change.file] = std::move(change.content);
          }
        }
        if (group->removalFailure.empty()) {
          isGroupFileLeft = false;
        } else {
          Log::Error("DataMng Save Fail: {}", group->removalFailure);
        }
      },
      files);
  // What is owed comes after the group, which it must wait for; a file that the group fails is owed next
  // time.
  if (!unwritten.empty()) RetryFailedSaves();
}

void WriteGroup(std::vector<HeldSave> saves) {
  // One file is whole by itself, so it waits for the frame's end like any other save.
  if (saves.size() == 1) return Defer(std::move(saves.front()));
  Changes changed;
  for (HeldSave& save : saves) {
    LoggingFailure([&] {
      std::string content = Encode(save);
      // The group's state is newer than one held back for the same file, which would only be written over.
      Files::DropDeferred(save.file);
      if (Differs(save.file, content)) changed.emplace_back(std::move(save), std::move(content));
    });
  }
  if (changed.empty()) return;
  if (changed.size() == 1) return Defer(std::move(changed[0].first), std::move(changed[0].second));

  bool isGroupSafe = false;
  LoggingFailure([&] {
    Files::Write(GroupFile(), GroupText(changed));
    isGroupFileLeft = false;
    isGroupSafe = true;
  });
  // Were this to fail, the files would still be better written one by one than not at all.
  if (isGroupSafe) {
    WriteBehind(std::move(changed));
  } else {
    WriteOneByOne(std::move(changed));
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
  LoggingFailure([&] {
    HeldSave save{GetDataFilePath(record), key, record.Snapshot(), record.SaveDurability()};
    if (togetherDepth == 0) {
      Defer(std::move(save));
    } else if (const auto earlier = std::ranges::find(
                   held, save.file.native(),
                   [](const HeldSave& other) -> const auto& { return other.file.native(); });
               earlier != held.end()) {
      *earlier = std::move(save);
    } else {
      held.push_back(std::move(save));
    }
    record.AfterSave();
  });
}

void RetryFailedSaves() {
  // A held save is newer than what a file is owed, and clears the debt.
  Files::WaitForWriter();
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

Together::Together() { ++togetherDepth; }

Together::~Together() {
  if (--togetherDepth == 0) WriteGroup(std::exchange(held, {}));
}

void FinishInterruptedSaves() {
  Files::WaitForWriter();
  LoggingFailure([] {
    if (!Files::Exists(GroupFile())) return;
    isGroupFileLeft = true;
    Log::Info("DataMng finishes the saves that were cut short");
    std::map<std::string, std::string> group;
    try {
      group = FromJson<std::map<std::string, std::string>>(ParseJson(Files::Read(GroupFile())));
      for (const auto& [name, content] : group) {
        if (Path(name).filename() != name || Path(name).extension() != ".dat")
          throw Error("a held save names a file elsewhere: {}", name);
        // Written over a sound file, a content that this key cannot read would cost the save that it
        // replaces.
        if (!ParseJson(SecurityUtil::Decrypt(content, StorageKey())).is_object())
          throw Error("a held save of {} is no record", name);
      }
    } catch (const std::exception& error) {
      // The group is all or nothing, so none of it is written; the files keep their last sound states.
      Log::Error("DataMng drops the saves that were cut short: {}", error.what());
      KeepUnreadable(GroupFile());
      group.clear();
    }
    for (const auto& [name, content] : group) Files::Write(Files::DataFolder() / name, content);
    RemoveGroupFile();
  });
}

}  // namespace StorageHelp
