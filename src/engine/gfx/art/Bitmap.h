#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

using PixelSize = glm::ivec2;

// 0xAARRGGBB, premultiplied: filtering then leaves no dark fringe around a shape.
using Pixel = uint32_t;

namespace Pixels {

// Weights run from 0 to this.
inline constexpr uint32_t Whole = 256;

constexpr uint32_t Alpha(Pixel pixel) { return pixel >> 24; }
constexpr uint32_t WeightOf(uint32_t byte) { return byte + (byte >> 7); }

// Two channels a multiplication.
constexpr Pixel Mix(Pixel from, Pixel to, uint32_t weight) {
  constexpr uint32_t Even = 0x00FF00FF;
  const uint32_t rest = Whole - weight;
  const uint32_t redBlue = (from & Even) * rest + (to & Even) * weight;
  const uint32_t alphaGreen = (from >> 8 & Even) * rest + (to >> 8 & Even) * weight;
  return (redBlue >> 8 & Even) | (alphaGreen & ~Even);
}

constexpr Pixel Scale(Pixel pixel, uint32_t weight) { return Mix(0, pixel, weight); }
constexpr Pixel Over(Pixel top, Pixel bottom) { return top + Scale(bottom, Whole - Alpha(top)); }

constexpr Pixel Multiply(Pixel pixel, Pixel tint) {
  const auto channel = [&](int shift) {
    return ((pixel >> shift & 0xFF) * WeightOf(tint >> shift & 0xFF) >> 8) << shift;
  };
  return channel(24) | channel(16) | channel(8) | channel(0);
}

Pixel From(Color color);

}  // namespace Pixels

// Where a place along a side of `length` pixels falls between two of them, in 1/256ths, as Sample reads it.
struct SampleTap {
  int index;
  uint32_t weight;
  // 1, or 0 where the weight is, so that the last pixel is not read past.
  int next;

  static SampleTap At(float place, int length);
};

// Rows from the top.
class Bitmap {
 public:
  Bitmap() = default;
  explicit Bitmap(PixelSize size) : size_(size), pixels_(static_cast<size_t>(size.x) * size.y) {}
  // From bytes in the order red, green, blue, alpha, not premultiplied.
  static Bitmap FromRgba(PixelSize size, const uint8_t* rgba, size_t pitch);

  PixelSize Size() const { return size_; }
  size_t ByteCount() const { return pixels_.size() * sizeof(Pixel); }
  Pixel* Row(int y) { return pixels_.data() + static_cast<ptrdiff_t>(y) * size_.x; }
  const Pixel* Row(int y) const { return pixels_.data() + static_cast<ptrdiff_t>(y) * size_.x; }
  std::span<Pixel> All() { return pixels_; }

  // Filtered, with the edges drawn out. Pixel centres lie at halves.
  Pixel Sample(float x, float y) const;
  Bitmap Resized(PixelSize size) const;

  // As of the last Seal, which follows the last change.
  bool IsOpaque() const { return isOpaque_; }
  void Seal();

 private:
  PixelSize size_{0};
  std::vector<Pixel> pixels_;
  bool isOpaque_ = false;
};

inline SampleTap SampleTap::At(float place, int length) {
  const int fine = std::clamp(static_cast<int>(place * 256) - 128, 0, (length - 1) * 256);
  const uint32_t weight = fine & 0xFF;
  return {fine >> 8, weight, weight ? 1 : 0};
}

inline Pixel Bitmap::Sample(float x, float y) const {
  const SampleTap across = SampleTap::At(x, size_.x), down = SampleTap::At(y, size_.y);
  const Pixel* upper = pixels_.data() + static_cast<ptrdiff_t>(down.index) * size_.x + across.index;
  const Pixel* lower = upper + down.next * size_.x;
  return Pixels::Mix(Pixels::Mix(upper[0], upper[across.next], across.weight),
                     Pixels::Mix(lower[0], lower[across.next], across.weight), down.weight);
}

}  // namespace engine
