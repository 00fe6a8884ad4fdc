/*
 * Turns the text of a table cell into a row member's value: a number, a list, a list of lists or a
 * vector. Numbers go through ToNumber and lists through Cut, which is handed the converter for one
 * item; a nested list is Cut with another list function as that converter. Nothing is kept between
 * calls, and a number that does not parse throws Error to whoever reads the table.
 */
#include "data/tables/ElementBase.h"

namespace {

template <class Number>
Number ToNumber(std::string_view text) {
  // Only floats may carry thousands commas: "1,250.5" becomes 1250.5, while the text of a whole
  // number reaches the parser as written.
  const std::optional<Number> number = Strings::Parse<Number>(
      std::is_integral_v<Number> ? std::string(text) : Strings::Replace(std::string(text), ",", ""));
  if (!number || !std::isfinite(*number)) throw Error("expected a number, but found \"{}\"", text);
  return *number;
}

template <class Convert>
auto Cut(std::string_view cell, std::string_view separator, Convert convert) {
  std::vector<decltype(convert(cell))> items;
  // An empty cell is an empty list, not a list of one empty item.
  if (cell.empty()) return items;
  for (size_t end; (end = cell.find(separator)) != cell.npos; cell.remove_prefix(end + separator.size())) {
    items.push_back(convert(cell.substr(0, end)));
  }
  // What follows the last separator is an item even when empty: "a|" gives "a" and "".
  items.push_back(convert(cell));
  return items;
}

template <class Vector>
Vector ToVector(std::string_view cell) {
  const std::vector<int> items = ElementBase::CreateIntArray(cell);
  Vector vector(0);
  // Items beyond the vector's length are ignored, but too few void them all: "1|2" read as a vec3
  // gives (0, 0, 0), not (1, 2, 0).
  if (std::ssize(items) < Vector::length()) return vector;
  for (int i = 0; i < Vector::length(); ++i) vector[i] = static_cast<float>(items[i]);
  return vector;
}

}  // namespace

// The default of 0 is for a whole cell; an empty item inside a list goes straight to ToNumber.
void ElementBase::Parse(std::string_view cell, int& value) { value = cell.empty() ? 0 : ToNumber<int>(cell); }
void ElementBase::Parse(std::string_view cell, float& value) {
  value = cell.empty() ? 0 : ToNumber<float>(cell);
}

std::vector<int> ElementBase::CreateIntArray(std::string_view cell) { return Cut(cell, "|", ToNumber<int>); }
std::vector<float> ElementBase::CreateFloatArray(std::string_view cell) {
  return Cut(cell, "|", ToNumber<float>);
}

std::vector<std::string> ElementBase::CreateStringArray(std::string_view cell) {
  return Cut(cell, "|", [](std::string_view item) { return std::string(item); });
}

std::vector<std::vector<int>> ElementBase::CreateIntArray2(std::string_view cell) {
  // "1|2||3" gives the groups {1, 2} and {3}.
  return Cut(cell, "||", CreateIntArray);
}

std::vector<std::vector<std::string>> ElementBase::CreateStringArray2(std::string_view cell) {
  return Cut(cell, "||", CreateStringArray);
}

glm::vec2 ElementBase::CreateVector2(std::string_view cell) { return ToVector<glm::vec2>(cell); }
glm::vec3 ElementBase::CreateVector3(std::string_view cell) { return ToVector<glm::vec3>(cell); }
glm::vec4 ElementBase::CreateVector4(std::string_view cell) { return ToVector<glm::vec4>(cell); }
