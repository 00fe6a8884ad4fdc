/*
 * Cuts a command line into words and hands them out in order. The constructor does all the
 * cutting, so an unclosed quote fails there; the Take methods then move next_ forward and convert
 * what they take. Words remember their quotes, because a quoted word does not count as a keyword.
 */
#include "drive/Arguments.h"

namespace drive {
namespace {

constexpr std::string_view Blanks = " \t\r\n";

// Expects line to start with a quote and leaves it just past the closing one. A backslash keeps
// the next character as it is, except that \n becomes a line break, so "a\"b" yields a"b.
Word CutQuoted(std::string_view& line) {
  Word word{.isQuoted = true};
  for (size_t i = 1; i < line.size(); ++i) {
    if (line[i] == '"') {
      line.remove_prefix(i + 1);
      return word;
    }
    const bool isEscape = line[i] == '\\' && i + 1 < line.size();
    if (isEscape) ++i;
    word.text += isEscape && line[i] == 'n' ? '\n' : line[i];
  }
  throw Error("expected a closing quote");
}

Word CutBare(std::string_view& line) {
  // With no blank left, find_first_of gives npos and the whole rest is the word. A # inside a word
  // is kept, as in a#b.
  const std::string_view text = line.substr(0, line.find_first_of(Blanks));
  line.remove_prefix(text.size());
  return {std::string(text)};
}

}  // namespace

Arguments::Arguments(std::string_view line) {
  // Trimming first means that each cut removes at least one character, so the loop ends. A # where
  // a word would start drops the rest of the line.
  while (!(line = Strings::Trim(line)).empty() && line.front() != '#') {
    words_.push_back(line.front() == '"' ? CutQuoted(line) : CutBare(line));
  }
}

bool Arguments::NextIsNumber() const {
  return !IsEmpty() && !words_[next_].isQuoted && Strings::Parse<double>(words_[next_].text);
}

Word Arguments::TakeWord(std::string_view what) {
  if (IsEmpty()) throw Error("expected {}", what);
  return words_[next_++];
}

bool Arguments::TakeIf(std::string_view keyword) {
  // A miss leaves next_ alone, so a caller can try several keywords in turn, as TakeDuration does.
  if (IsEmpty() || words_[next_].isQuoted || words_[next_].text != keyword) return false;
  ++next_;
  return true;
}

double Arguments::TakeNumber(std::string_view what) {
  const std::string text = Take(what);
  const std::optional<double> number = Strings::Parse<double>(text);
  if (!number || !std::isfinite(*number)) throw Error("expected {}, but found \"{}\"", what, text);
  return *number;
}

int Arguments::TakeInt(std::string_view what) {
  const std::string text = Take(what);
  const std::optional<int> number = Strings::Parse<int>(text);
  if (!number) throw Error("expected {}, but found \"{}\"", what, text);
  return *number;
}

double Arguments::TakeDuration() {
  constexpr std::pair<std::string_view, int> Units[] = {
      {"second", 1}, {"minute", 60}, {"hour", 60 * 60}, {"day", 24 * 60 * 60}};
  const double count = TakeNumber("a length of time");
  if (count < 0) throw Error("time does not run backwards");
  for (const auto& [unit, seconds] : Units) {
    // Both "2 minute" and "2 minutes" give 120, and a count with no unit is taken as seconds.
    if (TakeIf(unit) || TakeIf(std::string(unit) + 's')) return count * seconds;
  }
  return count;
}

Json Arguments::TakeValue(std::string_view what) {
  const Word word = TakeWord(what);
  // A bare 5 becomes a number and a bare hello, not being JSON, a string; quotes keep "5" a
  // string.
  return word.isQuoted || !Json::accept(word.text) ? Json(word.text) : ParseJson(word.text);
}

void Arguments::ExpectEnd() const {
  if (!IsEmpty()) throw Error("expected nothing more, but found \"{}\"", words_[next_].text);
}

ImageSize ImageSize::Parse(std::string_view text) {
  constexpr int Largest = 8192;
  const std::vector<std::string> sides = Strings::Split(text, 'x');
  // A wrong number of sides or an unreadable side becomes 0, which the check below refuses along
  // with negative sides.
  const int width = sides.size() == 2 ? Strings::Parse<int>(sides[0]).value_or(0) : 0;
  const int height = sides.size() == 2 ? Strings::Parse<int>(sides[1]).value_or(0) : 0;
  if (std::min(width, height) < 1 || std::max(width, height) > Largest) {
    throw Error("expected a size such as 540x960, but found \"{}\"", text);
  }
  return {width, height};
}

}  // namespace drive
