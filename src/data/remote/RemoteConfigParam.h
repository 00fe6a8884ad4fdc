#pragma once

#include "core/Prelude.h"

// Typed reads of one remote value, asked afresh each time. Until a fetch has delivered, and for a key that is
// absent or malformed, the default holds.
namespace RemoteConfigParam {

int GetInt(std::string_view key, int defaultValue);
bool GetBool(std::string_view key, bool defaultValue);
float GetFloat(std::string_view key, float defaultValue);
int64_t GetLong(std::string_view key, int64_t defaultValue);
std::string GetString(std::string_view key, std::string defaultValue);

// Null unless the value is in force.
const Json* Find(std::string_view key);

template <class T>
T Get(std::string_view key, T defaultValue) {
  const Json* value = Find(key);
  if (!value) return defaultValue;
  try {
    const bool isJsonText = value->is_string() && !std::is_same_v<T, std::string>;
    return FromJson<T>(isJsonText ? ParseJson(FromJson<std::string>(*value)) : *value);
  } catch (const Error& error) {
    Log::Error("Remote value {}: {}", key, error.what());
    return defaultValue;
  }
}

}  // namespace RemoteConfigParam
