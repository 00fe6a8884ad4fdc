#pragma once

#include "analytics/Properties.h"

// The one gateway to the event-analytics service. Null values and unset dates are not sent.
namespace TAHelp {

void Track(const std::string& eventName, const Properties& properties,
           std::optional<DateTime> time = std::nullopt);
void UserSet(const Properties& properties);
void UserSetOnce(const Properties& properties);
// Where events could be filtered by name.
inline bool IsValidEvent(std::string_view) { return true; }

// Nothing until a lookup has succeeded.
std::optional<std::string> CountryCode();
// Asks only while none is stored.
Task<> FetchCountryCode();

}  // namespace TAHelp

// What the service adds to every event; fixed when it is built.
struct DynamicSuperProp {
  int Version = 0;
  std::vector<std::string> ABTests;
  int LevelId = 0;

  Json GetDynamicSuperProperties() const;
};
