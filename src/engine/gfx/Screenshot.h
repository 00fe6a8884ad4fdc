#pragma once

#include <filesystem>
#include <string>

// The scene as it stands, drawn with no window.
namespace engine::Screenshot {

inline constexpr int DefaultWidth = 540;
inline constexpr int DefaultHeight = 960;

std::string EncodePng(int width = DefaultWidth, int height = DefaultHeight);
void Save(const std::filesystem::path& file, int width = DefaultWidth, int height = DefaultHeight);

}  // namespace engine::Screenshot
