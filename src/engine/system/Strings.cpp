#include "engine/system/Strings.h"

#include <algorithm>
#include <bit>

#include <fmt/format.h>

#include "engine/base/Error.h"

namespace engine::Strings {
namespace {

constexpr std::string_view Space = " \t\r\n";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLower(char c) { return c >= 'a' && c <= 'z'; }
bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }

}  // namespace

char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  const size_t length = std::countl_one(lead);
  text.remove_prefix(1);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return Replacement;

  char32_t character = lead & (0x7F >> length);
  for (size_t i = 1; i < length; ++i) {
    if (text.empty() || (text.front() & 0xC0) != 0x80) return Replacement;
    character = character << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  constexpr char32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
  const bool isSurrogate = character >= 0xD800 && character <= 0xDFFF;
  return character < Smallest[length] || character > 0x10FFFF || isSurrogate ? Replacement : character;
}

std::pair<std::string_view, std::string_view> SplitAssignment(std::string_view text) {
  const size_t equals = text.find('=');
  if (equals == text.npos) throw Error("expected NAME=VALUE, but found \"{}\"", text);
  return {text.substr(0, equals), text.substr(equals + 1)};
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
    pieces.emplace_back(text.substr(0, end));
  }
  pieces.emplace_back(text);
  return pieces;
}

std::vector<std::string> Words(std::string_view text) {
  std::vector<std::string> words;
  for (text = Trim(text); !text.empty(); text = Trim(text.substr(words.back().size()))) {
    words.emplace_back(text.substr(0, text.find_first_of(Space)));
  }
  return words;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
  return fmt::to_string(fmt::join(pieces, separator));
}

std::string_view Trim(std::string_view text) {
  const size_t first = text.find_first_not_of(Space);
  return first == text.npos ? std::string_view()
                            : text.substr(first, text.find_last_not_of(Space) - first + 1);
}

std::string Replace(std::string text, std::string_view from, std::string_view to) {
  for (size_t at = 0; !from.empty() && (at = text.find(from, at)) != text.npos; at += to.size()) {
    text.replace(at, from.size(), to);
  }
  return text;
}

std::string Lower(std::string text) {
  for (char& c : text) c = IsUpper(c) ? static_cast<char>(c - 'A' + 'a') : c;
  return text;
}

std::string Upper(std::string text) {
  for (char& c : text) c = IsLower(c) ? static_cast<char>(c - 'a' + 'A') : c;
  return text;
}

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }
bool IsDigits(std::string_view text) { return !text.empty() && std::ranges::all_of(text, IsDigit); }

std::string UrlEscape(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    const bool isPlain = IsDigit(c) || IsLower(c) || IsUpper(c) || Contains("-._~", {&c, 1});
    escaped += isPlain ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
  }
  return escaped;
}

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) characters += TakeCharacter(text);
  return characters;
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string bytes;
  for (const char32_t c : text) {
    const int tail = c < 0x80 ? 0 : c < 0x800 ? 1 : c < 0x10000 ? 2 : 3;
    const unsigned mark = tail == 0 ? 0 : 0xFF80 >> tail;
    bytes += static_cast<char>(mark | c >> 6 * tail);
    for (int i = tail - 1; i >= 0; --i) bytes += static_cast<char>(0x80 | (c >> 6 * i & 0x3F));
  }
  return bytes;
}

size_t CharacterCount(std::string_view text) { return DecodeUtf8(text).size(); }

std::string FirstCharacters(std::string_view text, size_t count) {
  return EncodeUtf8(DecodeUtf8(text).substr(0, count));
}

}  // namespace engine::Strings
