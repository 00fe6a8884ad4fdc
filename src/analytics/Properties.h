#pragma once

#include "core/Prelude.h"

// One named value of an analytics call.
struct TrackProperty {
  template <class Value>
  TrackProperty(std::string name, const Value& value) : name(std::move(name)) {
    if constexpr (std::is_convertible_v<Value, std::string_view> && !std::is_same_v<Value, Json>) {
      this->value = json::Leaf(std::string(value));
    } else {
      static_assert(!std::is_enum_v<Value>, "send an enumerator by its name");
      this->value = ToJson(value);
    }
  }

  std::string name;
  Json value;
};

// Named values in the order they were added. Joining two keeps a shared name's place and takes its later
// value.
class Properties {
 public:
  Properties() = default;
  Properties(std::initializer_list<TrackProperty> properties);

  Properties operator+(const Properties& more) const;
  Properties& operator+=(const Properties& more);

  const Json& AsJson() const { return values_; }
  // With every value as text.
  Json AsTexts() const;
  bool IsEmpty() const { return values_.empty(); }

 private:
  Json values_ = json::EmptyObject();
};

// Numbers in their shortest form, flags as True or False, nothing as the empty text.
std::string TextOf(const Json& value);
