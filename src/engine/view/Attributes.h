#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

// The attributes of one element of a view file. A malformed value throws, naming file and line; so does,
// once the element is built, an attribute that nobody asked for.
class Attributes {
 public:
  Attributes(std::string source, std::vector<std::pair<std::string, std::string>> values);

  bool Has(std::string_view name) const;
  std::string GetString(std::string_view name, std::string_view fallback = {}) const;
  bool GetBool(std::string_view name, bool fallback) const;
  int GetInt(std::string_view name, int fallback) const;
  float GetFloat(std::string_view name, float fallback) const;
  // "x y", or one number for both.
  Vec2 GetVec2(std::string_view name, Vec2 fallback) const;
  std::vector<float> GetFloats(std::string_view name) const;
  // As ParseColor.
  Color GetColor(std::string_view name, Color fallback) const;
  // The value's index among `words`, which are in the order of the enumerators.
  template <class Enum>
  Enum GetEnum(std::string_view name, std::initializer_list<std::string_view> words, Enum fallback) const {
    return static_cast<Enum>(GetIndex(name, words, static_cast<int>(fallback)));
  }

  // "file:line"
  const std::string& Source() const { return source_; }
  [[noreturn]] void Reject(std::string_view name, std::string_view expected) const;
  void RejectUnread() const;

 private:
  const std::string* Find(std::string_view name) const;
  int GetIndex(std::string_view name, std::initializer_list<std::string_view> words, int fallback) const;

  std::string source_;
  std::vector<std::pair<std::string, std::string>> values_;
  mutable std::vector<bool> wasRead_;
};

// "#RRGGBB", "#RRGGBBAA" or a name from the palette, optionally followed by an alpha: "ink 0.5".
std::optional<Color> ParseColor(std::string_view text);

}  // namespace engine
