/*
 * Renders the scene in software at a given size and returns it as PNG bytes, or writes them to a
 * file. EncodePng checks the size, lets a SoftwareFrame draw, and strips the picture to RGB for
 * the stb encoder, which hands its output to Append.
 */
#include "engine/gfx/Screenshot.h"

#include <stb_image_write.h>

#include "engine/base/Error.h"
#include "engine/gfx/render/SoftwareFrame.h"
#include "engine/system/Files.h"

namespace engine::Screenshot {
namespace {

constexpr int LargestSide = 8192;
constexpr int Channels = 3;

std::vector<uint8_t> ToRgb(const Bitmap& bitmap) {
  std::vector<uint8_t> rgb;
  rgb.reserve(bitmap.ByteCount());
  for (int y = 0; y < bitmap.Size().y; ++y) {
    for (const Pixel pixel : std::span(bitmap.Row(y), bitmap.Size().x)) {
      // Red sits in bits 16 to 23 and blue in the lowest eight; what lies above is dropped, as
      // Channels is 3.
      for (const int shift : {16, 8, 0}) rgb.push_back(pixel >> shift & 0xFF);
    }
  }
  return rgb;
}

void Append(void* text, void* bytes, int count) {
  static_cast<std::string*>(text)->append(static_cast<const char*>(bytes), count);
}

}  // namespace

std::string EncodePng(int width, int height) {
  if (std::min(width, height) < 1 || std::max(width, height) > LargestSide) {
    throw Error("expected a screenshot of 1 to {} pixels a side, not {} x {}", LargestSide, width, height);
  }
  SoftwareFrame frame(Renderer::Scaling::Exact);
  frame.Update({width, height});
  std::string png;
  if (!stbi_write_png_to_func(Append, &png, width, height, Channels, ToRgb(frame.Picture()).data(), 0)) {
    throw Error("cannot encode the screenshot");
  }
  return png;
}

void Save(const std::filesystem::path& file, int width, int height) {
  // Encoding comes first, so when it throws, the file is not touched.
  Files::Write(std::filesystem::absolute(file), EncodePng(width, height), Files::Durability::Cached);
}

}  // namespace engine::Screenshot
