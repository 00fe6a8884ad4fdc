/*
 * Turns colours and plain RGBA bytes into premultiplied pixels, and resizes whole bitmaps.
 * Resizing runs one routine twice: each pass filters the rows and swaps the axes, so the second
 * pass also puts the picture upright again. Opacity is not tracked as pixels are written. Seal
 * scans for it afterwards, and one pixel below full alpha makes the answer false.
 */
#include "engine/gfx/art/Bitmap.h"

#include <glm/vec4.hpp>

namespace engine {
namespace {

glm::vec4 Channels(Pixel pixel) { return {pixel >> 24, pixel >> 16 & 0xFF, pixel >> 8 & 0xFF, pixel & 0xFF}; }

Pixel Packed(glm::vec4 channels) {
  const glm::uvec4 bytes(channels + 0.5f);
  return bytes[0] << 24 | bytes[1] << 16 | bytes[2] << 8 | bytes[3];
}

// Resamples the rows to `length` and lays them out as columns, so that two passes resize both ways.
// A triangle filter never overshoots, which keeps every channel within its alpha.
Bitmap ResampledAndTurned(const Bitmap& source, int length) {
  const float step = static_cast<float>(source.Size().x) / length;
  // Shrinking widens the filter so that no source pixel is skipped: 400 to 100 gives a step and
  // radius of 4. Enlarging keeps it at 1, which is linear interpolation.
  const float radius = std::max(step, 1.f);
  Bitmap turned({source.Size().y, length});
  std::vector<float> weights;
  for (int x = 0; x < length; ++x) {
    // Halving 4 pixels puts the first centre at 0.5 * 2 - 0.5 = 0.5, midway between source pixels
    // 0 and 1.
    const float centre = (x + 0.5f) * step - 0.5f;
    const int first = std::max(static_cast<int>(std::ceil(centre - radius)), 0);
    const int last = std::min(static_cast<int>(std::floor(centre + radius)), source.Size().x - 1);
    weights.clear();
    for (int i = first; i <= last; ++i) weights.push_back(std::max(radius - std::abs(i - centre), 0.f));
    // Near an edge some of the filter is cut off, so dividing by the actual total keeps the
    // brightness.
    const float total = std::accumulate(weights.begin(), weights.end(), 0.f);

    for (int y = 0; y < source.Size().y; ++y) {
      glm::vec4 sum(0);
      for (int i = first; i <= last; ++i) sum += Channels(source.Row(y)[i]) * weights[i - first];
      turned.Row(x)[y] = Packed(sum / total);
    }
  }
  return turned;
}

}  // namespace

Pixel Pixels::From(Color color) {
  const float alpha = Clamp01(color.a);
  // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and lround is too slow for every pixel.
  const auto byte = [&](float value) { return static_cast<uint32_t>(Clamp01(value) * alpha * 255 + 0.5f); };
  return byte(1) << 24 | byte(color.r) << 16 | byte(color.g) << 8 | byte(color.b);
}

Bitmap Bitmap::FromRgba(PixelSize size, const uint8_t* rgba, size_t pitch) {
  Bitmap bitmap(size);
  for (int y = 0; y < size.y; ++y) {
    const uint8_t* from = rgba + y * pitch;
    Pixel* row = bitmap.Row(y);
    for (int x = 0; x < size.x; ++x, from += 4) {
      const Pixel color = from[0] << 16 | from[1] << 8 | from[2];
      // WeightOf turns 255 into 256, so opaque colours pass unchanged. The colour's top byte is
      // still 0 here, leaving room for the alpha.
      row[x] = Pixels::Scale(color, Pixels::WeightOf(from[3])) | Pixel{from[3]} << 24;
    }
  }
  return bitmap;
}

Bitmap Bitmap::Resized(PixelSize size) const {
  if (size == size_) return *this;
  return ResampledAndTurned(ResampledAndTurned(*this, size.x), size.y);
}

void Bitmap::Seal() {
  isOpaque_ = std::ranges::all_of(pixels_, [](Pixel pixel) { return Pixels::Alpha(pixel) == 0xFF; });
}

}  // namespace engine
