#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/gfx/TextStyle.h"

namespace engine {

// One character, with what the tags around it say.
struct StyledCharacter {
  char32_t code = 0;
  // Its bytes in the text.
  size_t offset = 0, length = 0;
  float size = 0;
  FontWeight weight = FontWeight::Bold;
  std::optional<Color> color;
};

// A byte that is not UTF-8 becomes a question mark.
std::vector<StyledCharacter> ParseMarkup(std::string_view text, const TextStyle& style);

}  // namespace engine
