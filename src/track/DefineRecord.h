#pragma once

// For this folder's sources only, so that no caller of Trigger compiles a record's JSON.

#include "track/TrackEvent.h"

// Overloaded for a record that holds something that the log must not show.
template <class Record>
void MaskSecrets(const Record&, Json&) {}

template <class Record>
constexpr std::string_view EventNameOf;

namespace Corvane::Track {

template <class Record>
std::string_view TrackRecord<Record>::Type() {
  return EventNameOf<Record>;
}

template <class Record>
void TrackRecord<Record>::Trigger() const {
  const auto& record = static_cast<const Record&>(*this);
  Json logged = ToJson(record);
  MaskSecrets(record, logged);
  TrackEvent(record).Trigger(std::move(logged));
}

}  // namespace Corvane::Track

#define NAME_RECORD(Record, Name)                                        \
  template <>                                                            \
  constexpr std::string_view EventNameOf<Record> = TrackEventType::Name; \
  template struct Corvane::Track::TrackRecord<Record>

// The record's class, its event name, then its members.
#define DEFINE_RECORD(Record, Name, ...)           \
  BOOST_DESCRIBE_STRUCT(Record, (), (__VA_ARGS__)) \
  NAME_RECORD(Record, Name)

#define DEFINE_RECORD_IN(Namespace, Record, Name, ...) \
  namespace Namespace {                                \
  BOOST_DESCRIBE_STRUCT(Record, (), (__VA_ARGS__))     \
  }                                                    \
  NAME_RECORD(Namespace::Record, Name)
