#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::Strings {

// Keeps empty pieces.
std::vector<std::string> Split(std::string_view text, char separator);
// The pieces between runs of white space.
std::vector<std::string> Words(std::string_view text);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string_view Trim(std::string_view text);
std::string Replace(std::string text, std::string_view from, std::string_view to);
// ASCII letters only.
std::string Lower(std::string text);
std::string Upper(std::string text);
bool Contains(std::string_view text, std::string_view part);
bool IsDigits(std::string_view text);
std::string UrlEscape(std::string_view text);
// NAME=VALUE, split at the first '='.
std::pair<std::string_view, std::string_view> SplitAssignment(std::string_view text);

// The whole text, less surrounding space, whatever the locale.
template <class Number>
std::optional<Number> Parse(std::string_view text) {
  text = Trim(text);
  if (text.starts_with('+')) text.remove_prefix(1);
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Invalid bytes become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
// Takes the first character off the text, which must not be empty.
char32_t TakeCharacter(std::string_view& text);
constexpr char32_t Replacement = 0xFFFD;
std::string EncodeUtf8(std::u32string_view text);
size_t CharacterCount(std::string_view text);
std::string FirstCharacters(std::string_view text, size_t count);

}  // namespace engine::Strings
