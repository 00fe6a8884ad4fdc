/*
 * Sends events and user properties to the analytics service, after removing null values and
 * writing the rest to the log. It also keeps the player's country code in a small saved record and
 * builds the super properties.
 */
#include "analytics/TAHelp.h"

#include "core/Util.h"
#include "data/save/Storage.h"
#include "data/save/StorageHelp.h"
#include "platform/IEventAnalytics.h"

namespace {

struct TAData : SavedRecord<TAData> {
  std::optional<std::string> CountryCode;
  MEMBERS(TAData, CountryCode);
};

// Loaded on first use; a missing or unreadable file leaves it empty.
std::unique_ptr<TAData> _data;

TAData& Data() {
  if (!_data) {
    _data = std::make_unique<TAData>();
    StorageHelp::Load(*_data);
  }
  return *_data;
}

platform::IEventAnalytics& Service() { return platform::Get<platform::IEventAnalytics>(); }

// Logs after filtering, so the log shows exactly what is handed to the service.
Json FilterAndLog(const Properties& properties, std::string_view label) {
  Json filtered = Util::FilterOutNullValue(properties.AsJson());
  Util::PrintJsonStr(filtered, label);
  return filtered;
}

}  // namespace

void TAHelp::Track(const std::string& eventName, const Properties& properties, std::optional<DateTime> time) {
  Service().Track(eventName, FilterAndLog(properties, fmt::format("TAHelp Track {} :", eventName)), time);
}

void TAHelp::UserSet(const Properties& properties) {
  Service().UserSet(FilterAndLog(properties, "TAHelp UserSet: "));
}

void TAHelp::UserSetOnce(const Properties& properties) {
  Service().UserSetOnce(FilterAndLog(properties, "TAHelp UserSetOnce: "));
}

std::optional<std::string> TAHelp::CountryCode() { return Data().CountryCode; }

Task<> TAHelp::FetchCountryCode() {
  // An empty code counts as missing, just like an unset one, so it is asked for again.
  if (!CountryCode().value_or("").empty()) co_return;
  Data().CountryCode = co_await Util::GetCountryCode();
  Data().Save();
}

Json DynamicSuperProp::GetDynamicSuperProperties() const {
  Json properties = Json::object();
  // Zero and empty mean not known and are left out: version 12 with no tests and level 0 gives
  // only version.
  if (Version != 0) properties["version"] = Version;
  if (!ABTests.empty()) properties["abtests"] = ABTests;
  if (LevelId != 0) properties["level_id"] = LevelId;
  return properties;
}
