/*
 * Each typed getter goes through the template Get, which asks Find for the raw JSON and keeps the
 * default on null.
 */
#include "data/remote/RemoteConfigParam.h"

#include "data/remote/RemoteConfigService.h"
#include "platform/IRemoteConfig.h"

namespace RemoteConfigParam {

const Json* Find(std::string_view key) {
  // A later fetch that fails leaves this flag set, so values delivered earlier stay readable.
  if (!RemoteConfigService::IsFetchValueOK) return nullptr;
  return json::Member(platform::Get<platform::IRemoteConfig>().Values(), key);
}

int GetInt(std::string_view key, int defaultValue) { return Get(key, defaultValue); }
bool GetBool(std::string_view key, bool defaultValue) { return Get(key, defaultValue); }
float GetFloat(std::string_view key, float defaultValue) { return Get(key, defaultValue); }
int64_t GetLong(std::string_view key, int64_t defaultValue) { return Get(key, defaultValue); }
std::string GetString(std::string_view key, std::string defaultValue) {
  return Get(key, std::move(defaultValue));
}

}  // namespace RemoteConfigParam
