#include "engine/system/Settings.h"

#include <map>

#include "engine/system/Strings.h"

namespace engine::Settings {
namespace {

Json values;
Path source;
// Where each value that was replaced came from, so that an error blames the right place.
std::map<std::string, std::string, std::less<>> origins;

Json ReadObject(const Path& file) {
  const std::string text = Files::Read(file);
  try {
    Json object = ParseJson(text);
    json::ExpectObject(object);
    return object;
  } catch (const Error& error) {
    throw Error("{}: {}", file.string(), error.what());
  }
}

void Replace(std::string_view name, Json value) {
  Json& old = const_cast<Json&>(Find(name));
  const bool suits = old.is_number() ? value.is_number() : old.type() == value.type();
  if (!suits) Reject(name, fmt::format("expected a {}", old.type_name()));
  old = std::move(value);
}

void MergeGroup(const Path& file, const std::string& prefix, const Json& group) {
  for (const auto& [key, value] : json::Members(group)) {
    if (value.is_object()) {
      MergeGroup(file, prefix + key + '.', value);
    } else {
      origins[prefix + key] = file.string();
      Replace(prefix + key, value);
    }
  }
}

}  // namespace

void Load(const Path& file) {
  source = file;
  origins.clear();
  values = ReadObject(file);
}

void Merge(const Path& file) { MergeGroup(file, "", ReadObject(file)); }

void Set(std::string_view name, std::string_view text) {
  origins[std::string(name)] = "the command line";
  Replace(name, Find(name).is_string() ? Json(text) : Json::parse(text, nullptr, false));
}

void Assign(std::string_view assignment) {
  const auto [name, value] = Strings::SplitAssignment(assignment);
  Set(name, value);
}

const Json& Find(std::string_view name) {
  const Json* value = &values;
  for (const std::string& key : Strings::Split(name, '.')) {
    value = json::Member(*value, key);
    if (!value) Reject(name, "there is no such setting");
  }
  return *value;
}

void Reject(std::string_view name, std::string_view reason) {
  const auto origin = origins.find(name);
  throw Error("{}: {}: {}", origin == origins.end() ? source.string() : origin->second, name, reason);
}

}  // namespace engine::Settings
