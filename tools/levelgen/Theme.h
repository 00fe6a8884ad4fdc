#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace levelgen {

struct Theme {
  std::string title;
  // In capitals, the most obvious first.
  std::vector<std::string> words;
};

// Every theme of the folder's text files. Throws, naming file and line, at one that cannot be used.
std::vector<Theme> ReadThemes(const std::filesystem::path& folder);

}  // namespace levelgen
