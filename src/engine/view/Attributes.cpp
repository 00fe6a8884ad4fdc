/*
 * Turns the text attributes of a view element into typed values, with colours parsed from hex
 * digits or the palette. The getters look a name up through Find, which notes it as asked for;
 * those with a fallback return it when there is no value, and text that does not parse ends in
 * Reject. RejectUnread relies on the notes, so it belongs after the last getter.
 */
#include "engine/view/Attributes.h"

#include <algorithm>
#include <charconv>

#include "engine/base/Error.h"
#include "engine/system/Json.h"
#include "engine/system/Resources.h"
#include "engine/system/Strings.h"

namespace engine {
namespace {

std::optional<Color> ParseHex(std::string_view text) {
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  uint32_t value = 0;
  // from_chars stops at the first character that is no hex digit, so the text is valid only if it
  // stopped at the very end.
  if (std::from_chars(text.data() + 1, text.data() + text.size(), value, 16).ptr !=
      text.data() + text.size()) {
    return std::nullopt;
  }
  // With nine characters the last two digits are the alpha: #FF800080 gives FF8000 and 128 / 255,
  // about 0.5.
  return text.size() == 7 ? Color::Hex(value) : Color::Hex(value >> 8, (value & 0xFF) / 255.f);
}

std::optional<Color> FromPalette(std::string_view name) {
  // Read once, when a name is first looked up, and kept for the rest of the run.
  static const Json palette = ParseJson(Resources::Read("views/palette.json"));
  const Json* entry = json::Member(palette, name);
  return entry ? ParseHex(FromJson<std::string>(*entry)) : std::nullopt;
}

}  // namespace

std::optional<Color> ParseColor(std::string_view text) {
  const std::vector<std::string> words = Strings::Words(text);
  if (words.empty() || words.size() > 2) return std::nullopt;
  const std::optional<Color> color = words[0].starts_with('#') ? ParseHex(words[0]) : FromPalette(words[0]);
  if (!color || words.size() == 1) return color;
  const std::optional<float> alpha = Strings::Parse<float>(words[1]);
  return alpha ? std::optional(color->WithAlpha(*alpha)) : std::nullopt;
}

// wasRead_ takes its size from the member values_, which is declared before it and so is already
// filled.
Attributes::Attributes(std::string source, std::vector<std::pair<std::string, std::string>> values)
    : source_(std::move(source)), values_(std::move(values)), wasRead_(values_.size()) {}

const std::string* Attributes::Find(std::string_view name) const {
  for (size_t i = 0; i < values_.size(); ++i) {
    if (values_[i].first != name) continue;
    // Marked even when the value is empty, so that RejectUnread does not object to it.
    wasRead_[i] = true;
    // An empty value is how a kit piece leaves an attribute out.
    return values_[i].second.empty() ? nullptr : &values_[i].second;
  }
  return nullptr;
}

bool Attributes::Has(std::string_view name) const { return Find(name) != nullptr; }

std::string Attributes::GetString(std::string_view name, std::string_view fallback) const {
  const std::string* value = Find(name);
  return value ? *value : std::string(fallback);
}

bool Attributes::GetBool(std::string_view name, bool fallback) const {
  // The index in the list serves as the truth value, so "false" must stay first.
  return GetIndex(name, {"false", "true"}, fallback);
}

int Attributes::GetInt(std::string_view name, int fallback) const {
  if (!Has(name)) return fallback;
  const std::optional<int> number = Strings::Parse<int>(GetString(name));
  // Reject does not return, so below this the number is present.
  if (!number) Reject(name, "a whole number");
  return *number;
}

float Attributes::GetFloat(std::string_view name, float fallback) const {
  if (!Has(name)) return fallback;
  const std::vector<float> numbers = GetFloats(name);
  if (numbers.size() != 1) Reject(name, "a number");
  return numbers[0];
}

Vec2 Attributes::GetVec2(std::string_view name, Vec2 fallback) const {
  if (!Has(name)) return fallback;
  const std::vector<float> numbers = GetFloats(name);
  if (numbers.empty() || numbers.size() > 2) Reject(name, "one or two numbers");
  // One number is both front and back: "5" gives (5, 5) and "5 8" gives (5, 8).
  return {numbers.front(), numbers.back()};
}

std::vector<float> Attributes::GetFloats(std::string_view name) const {
  std::vector<float> numbers;
  for (const std::string& word : Strings::Words(GetString(name))) {
    const std::optional<float> number = Strings::Parse<float>(word);
    if (!number) Reject(name, "numbers");
    numbers.push_back(*number);
  }
  return numbers;
}

Color Attributes::GetColor(std::string_view name, Color fallback) const {
  if (!Has(name)) return fallback;
  const std::optional<Color> color = ParseColor(GetString(name));
  if (!color) Reject(name, "#RRGGBB or a colour of the palette");
  return *color;
}

int Attributes::GetIndex(std::string_view name, std::initializer_list<std::string_view> words,
                         int fallback) const {
  if (!Has(name)) return fallback;
  const auto* found = std::ranges::find(words, GetString(name));
  if (found == words.end()) Reject(name, fmt::format("one of {}", fmt::join(words, ", ")));
  return static_cast<int>(found - words.begin());
}

void Attributes::Reject(std::string_view name, std::string_view expected) const {
  // The name need not be that of an attribute; for one that is absent, the found text shows as
  // empty.
  throw Error("{}: expected {} for {}, but found \"{}\"", source_, expected, name, GetString(name));
}

void Attributes::RejectUnread() const {
  for (size_t i = 0; i < values_.size(); ++i) {
    if (!wasRead_[i]) throw Error("{}: unknown attribute {}", source_, values_[i].first);
  }
}

}  // namespace engine
