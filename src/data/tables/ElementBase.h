#pragma once

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "core/Prelude.h"

// The base of every row type. A row's MEMBERS are its columns, in order; the first is its key.
// A cell that does not parse throws Error.
struct ElementBase {
  static void Parse(std::string_view cell, int& value);
  static void Parse(std::string_view cell, float& value);
  static void Parse(std::string_view cell, std::string& value) { value = cell; }
  static void Parse(std::string_view cell, std::vector<int>& value) { value = CreateIntArray(cell); }
  static void Parse(std::string_view cell, std::vector<float>& value) { value = CreateFloatArray(cell); }

  // Items are cut at "|", groups of items at "||".
  static std::vector<int> CreateIntArray(std::string_view cell);
  static std::vector<float> CreateFloatArray(std::string_view cell);
  static std::vector<std::string> CreateStringArray(std::string_view cell);
  static std::vector<std::vector<int>> CreateIntArray2(std::string_view cell);
  static std::vector<std::vector<std::string>> CreateStringArray2(std::string_view cell);
  // Zero when the cell has too few items.
  static glm::vec2 CreateVector2(std::string_view cell);
  static glm::vec3 CreateVector3(std::string_view cell);
  static glm::vec4 CreateVector4(std::string_view cell);
};
