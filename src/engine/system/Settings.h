#pragma once

#include <string>
#include <string_view>

#include "engine/system/Files.h"
#include "engine/system/Json.h"

// The values of one JSON file, by dotted name such as "Keys.Storage". Errors name the file and the setting.
namespace engine::Settings {

void Load(const Path& file);
// Takes the values of another file in place of the loaded ones; it need not list them all.
void Merge(const Path& file);
// The setting must exist, and the text must suit its type.
void Set(std::string_view name, std::string_view text);
// "NAME=VALUE"
void Assign(std::string_view assignment);

const Json& Find(std::string_view name);
[[noreturn]] void Reject(std::string_view name, std::string_view reason);

template <class T>
T Get(std::string_view name) {
  const Json& value = Find(name);
  try {
    return FromJson<T>(value);
  } catch (const Error& error) {
    Reject(name, error.what());
  }
}

inline std::string Text(std::string_view name) { return Get<std::string>(name); }

}  // namespace engine::Settings
