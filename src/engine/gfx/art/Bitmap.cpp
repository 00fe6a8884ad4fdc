#include "engine/gfx/art/Bitmap.h"

#include <stb_image_resize.h>

namespace engine {

Pixel Pixels::From(Color color) {
  const float alpha = Clamp01(color.a);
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
      row[x] = Pixels::Scale(color, Pixels::WeightOf(from[3])) | Pixel{from[3]} << 24;
    }
  }
  return bitmap;
}

Bitmap Bitmap::Resized(PixelSize size) const {
  if (size == size_) return *this;
  // A filter that never overshoots keeps every channel within its alpha.
  constexpr stbir_filter Filter = STBIR_FILTER_TRIANGLE;
  Bitmap resized(size);
  stbir_resize_uint8_generic(reinterpret_cast<const uint8_t*>(Row(0)), size_.x, size_.y, 0,
                             reinterpret_cast<uint8_t*>(resized.Row(0)), size.x, size.y, 0, sizeof(Pixel),
                             STBIR_ALPHA_CHANNEL_NONE, 0, STBIR_EDGE_CLAMP, Filter, STBIR_COLORSPACE_LINEAR,
                             nullptr);
  return resized;
}

void Bitmap::Seal() {
  isOpaque_ = std::ranges::all_of(pixels_, [](Pixel pixel) { return Pixels::Alpha(pixel) == 0xFF; });
}

}  // namespace engine
