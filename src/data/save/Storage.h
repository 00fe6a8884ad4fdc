#pragma once

#include "core/Prelude.h"

namespace Corvane::Data {

// A save record: written whole, to one encrypted file, right after each change.
// Derive from SavedRecord or MainRecord, and list the saved members with MEMBERS.
class Storage {
 public:
  virtual ~Storage() = default;

  // The file's stem, and the record's key in the cloud payload: by default the name of its class.
  virtual std::string GetName() const { return TypeName(typeid(*this)); }
  virtual void BeforeLoad() {}
  virtual void AfterLoad() {}
  virtual void AfterSave() const {}
  virtual Files::Durability SaveDurability() const { return Files::Durability::Flushed; }
  // A copy as it is now, which its write may read at the end of the frame.
  virtual std::shared_ptr<const Storage> Snapshot() const = 0;

  virtual Json GetJObject() const = 0;
  // The text of GetJObject, which is what its file holds.
  virtual std::string GetJsonText() const = 0;
  // Becomes a new record read from the JSON. Throws, changing nothing, if it does not fit.
  virtual void Replace(const Json& source) = 0;
  // Throws if Replace would.
  virtual void Validate(const Json& source) const = 0;

  // A failure is logged, and the record lives on in memory.
  void Save() const;

  // Setters that report events keep quiet while this holds.
  bool IsLoading() const { return !LoadingName().empty() && LoadingName() == GetName(); }
  static const std::string& LoadingName();

  // Marks a record as loading for as long as it lives.
  class LoadingScope {
   public:
    explicit LoadingScope(const Storage& record);
    LoadingScope(const LoadingScope&) = delete;
    ~LoadingScope();

   private:
    std::string outer_;
  };
};

}  // namespace Corvane::Data

using Corvane::Data::Storage;

// Gives a record its JSON, which is compiled only where the record is constructed.
template <class Record, class Base = Storage>
class SavedRecord : public Base {
 public:
  Json GetJObject() const override { return ToJson(static_cast<const Record&>(*this)); }
  std::string GetJsonText() const override { return ToJsonText(static_cast<const Record&>(*this)); }
  std::shared_ptr<const Storage> Snapshot() const override {
    return std::make_shared<Record>(static_cast<const Record&>(*this));
  }
  void Replace(const Json& source) override { static_cast<Record&>(*this) = FromJson<Record>(source); }
  void Validate(const Json& source) const override { FromJson<Record>(source); }
};

// One of the records that DataMng owns: `PlayerData::Get().Cash`.
// A cloud restore replaces its whole content, so keep no reference into it across an await.
template <class Record>
class MainRecord : public SavedRecord<Record> {
 public:
  static Record& Get();
};
