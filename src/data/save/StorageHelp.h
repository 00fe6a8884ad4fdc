#pragma once

#include "core/Prelude.h"

namespace Corvane::Data {
class Storage;
}
using Corvane::Data::Storage;

// A record's file is the Base64 of its JSON, encrypted. Failures are logged, never thrown.
namespace StorageHelp {

// The setting "Keys.DefaultStorage", until start-up sets the save key.
std::string StorageKey();
void SetStorageKey(std::string key);

Path GetDataFilePath(const Storage& record);

// With no file, or an unreadable one, the record stays as it is. The latter is copied to NAME.dat.bad.
void Load(Storage& record, const std::string& key = StorageKey());
void Save(const Storage& record, const std::string& key = StorageKey());
// Writes what a full or read-only disk has refused. Every save that reaches the disk does so too.
void RetryFailedSaves();

// While one lives, saves are held; when the outermost ends, they reach the disk together or, after a kill,
// not at all: their contents go first into one file, which the next start finishes writing.
class Together {
 public:
  Together();
  Together(const Together&) = delete;
  Together& operator=(const Together&) = delete;
  ~Together();
};
// Before any record is read.
void FinishInterruptedSaves();

}  // namespace StorageHelp
