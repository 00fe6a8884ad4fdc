#include "analytics/Properties.h"

Properties::Properties(std::initializer_list<TrackProperty> properties) {
  for (const TrackProperty& property : properties) values_[property.name] = property.value;
}

Properties Properties::operator+(const Properties& more) const {
  Properties joined = *this;
  joined += more;
  return joined;
}

// In place: events add several sets of values to one, and a copy of it for each cost more than the event.
Properties& Properties::operator+=(const Properties& more) {
  values_.update(more.values_);
  return *this;
}

Json Properties::AsTexts() const {
  Json texts = values_;
  for (Json& value : texts) value = TextOf(value);
  return texts;
}

std::string TextOf(const Json& value) {
  if (value.is_boolean()) return value.get<bool>() ? "True" : "False";
  if (value.is_number_float()) return fmt::format("{:.7g}", value.get<double>());
  return value.is_string() || value.is_null() ? FromJson<std::string>(value) : DumpJson(value);
}
