#pragma once

#include "core/Prelude.h"
#include "track/TrackEventType.h"

namespace Corvane::Track {

// The base of every event record. Records are plain aggregates, so firing one is one expression:
//
//   AddCashTrackEvent{.AddCash = 50}.Trigger();
//
// A record's name and logged members are given by DEFINE_RECORD, in the source file beside its header.
template <class Record>
struct TrackRecord {
  static std::string_view Type();
  // Logs the record, then calls its listeners at once.
  void Trigger() const;
};

// A record of any class, as the bus passes it on. Valid only during the dispatch.
class TrackEvent {
 public:
  template <class Record>
  explicit TrackEvent(const Record& record)
      : type_(Record::Type()), class_(&typeid(Record)), record_(&record) {}

  std::string_view Type() const { return type_; }

  // Null for a record of another class.
  template <class Record>
  const Record* As() const {
    return *class_ == typeid(Record) ? static_cast<const Record*>(record_) : nullptr;
  }

  void Trigger(Json loggedPayload) const;
  // Every record as it is logged, for tools that watch the bus.
  static Signal<const Json&>& Triggered();

 private:
  std::string_view type_;
  const std::type_info* class_;
  const void* record_;
};

}  // namespace Corvane::Track

using Corvane::Track::TrackEvent;
using Corvane::Track::TrackRecord;
