/*
 * Composites shapes onto a bitmap, back to front within one region and row by row. Aligned shapes
 * blend straight from their bitmap, while free ones and triangles first fill a shared scratch row
 * and then blend that. A run says which pixels of a row a shape takes, judged by their centres.
 * Pixels carry colour already multiplied by alpha, so a fully transparent one is 0 and fading
 * scales all four bytes alike.
 */
#include "engine/gfx/render/SoftwarePainter.h"

#include "engine/gfx/render/Viewport.h"

namespace engine {
namespace {

constexpr Pixel White = 0xFFFFFFFF;

template <class Tint>
void BlendRow(Pixel* target, const Pixel* source, int count, Tint tint) {
  for (int x = 0; x < count; ++x) {
    if (source[x] == 0) continue;
    const Pixel pixel = tint(source[x]);
    target[x] = Pixels::Alpha(pixel) == 0xFF ? pixel : Pixels::Over(pixel, target[x]);
  }
}

void BlendRow(Pixel* target, const Pixel* source, int count, Pixel tint) {
  if (tint == White) return BlendRow(target, source, count, [](Pixel pixel) { return pixel; });
  // A tint whose four bytes all equal its alpha, such as 0x80808080, is faded white: one weight
  // then serves every channel, which spares the multiplication channel by channel.
  if (tint == Pixels::Alpha(tint) * 0x01010101) {
    const uint32_t weight = Pixels::WeightOf(Pixels::Alpha(tint));
    return BlendRow(target, source, count, [weight](Pixel pixel) { return Pixels::Scale(pixel, weight); });
  }
  BlendRow(target, source, count, [tint](Pixel pixel) { return Pixels::Multiply(pixel, tint); });
}

void FillRow(Pixel* target, int count, Pixel color) {
  for (int x = 0; x < count; ++x) target[x] = Pixels::Over(color, target[x]);
}

// A run of pixels in one row.
struct Run {
  float from, to;

  // Keeps the part where start + slope * x is not negative.
  void Limit(float start, float slope) {
    // With start -2 and slope 0.5 the value reaches zero at x = 4, so the run begins there at the
    // earliest.
    if (slope > 0) {
      from = std::max(from, -start / slope);
    } else if (slope < 0) {
      to = std::min(to, -start / slope);
    } else if (start < 0) {
      // A flat value below zero stays negative along the whole row, so nothing of the run is left.
      to = from;
    }
  }
  bool IsEmpty() const { return !(from < to); }
  // By their centres, so two shapes that share an edge neither overlap nor leave a gap.
  int Begin() const { return static_cast<int>(std::ceil(from - 0.5f)); }
  // A run from 2.3 to 5.5 takes pixels 2, 3 and 4; pixel 5, centred exactly on 5.5, goes to the
  // neighbour that begins there.
  int End() const { return static_cast<int>(std::ceil(to - 0.5f)); }
};

// Byte by byte, which the compiler turns into wide instructions.
void MixRows(Pixel* target, const Pixel* from, const Pixel* to, int count, uint16_t weight) {
  const auto *fromBytes = reinterpret_cast<const uint8_t*>(from),
             *toBytes = reinterpret_cast<const uint8_t*>(to);
  auto* bytes = reinterpret_cast<uint8_t*>(target);
  const uint16_t rest = Pixels::Whole - weight;
  for (size_t i = 0; i < count * sizeof(Pixel); ++i) {
    bytes[i] = static_cast<uint16_t>(fromBytes[i] * rest + toBytes[i] * weight) >> 8;
  }
}

// Reads a bitmap along the rows of the target, filtered.
class RowSampler {
 public:
  // Holds the bitmap by reference, so it must outlive the sampler. `step` is how far the place in
  // the bitmap moves for one pixel to the right in the target.
  RowSampler(const Bitmap& bitmap, Vec2 step) : bitmap_(bitmap), step_(step) {}

  // `start` is the place in the bitmap of the row's pixel 0, so that no pixel depends on where its run
  // begins.
  void Read(Vec2 start, Pixel* row, int begin, int end) {
    // Without a vertical step the row stays between the same two bitmap lines, so these are mixed
    // once and only the horizontal filtering is left for each pixel.
    if (step_.y == 0) return ReadLevel(start, row, begin, end);
    for (int x = begin; x < end; ++x) row[x] = bitmap_.Sample(start.x + step_.x * x, start.y + step_.y * x);
  }

 private:
  // What is only scaled, as every opening pop-up is, reads all of a row from the same two lines.
  void ReadLevel(Vec2 start, Pixel* row, int begin, int end) {
    // Places are fixed-point numbers with 16 bits of fraction: 2.25 becomes 147456, whose upper
    // part is column 2 and whose weight is 64, a quarter of 256.
    constexpr int Fraction = 16;
    constexpr float Far = 1e6;
    const auto fine = [&](float place) {
      // Clamped before the cast, since converting a float too large for the integer is undefined.
      return static_cast<int64_t>(std::clamp(place, -Far, Far) * (1 << Fraction));
    };
    const auto weight = [](int64_t place) { return static_cast<uint8_t>(place >> (Fraction - 8)); };
    const PixelSize last = bitmap_.Size() - 1;
    // Texel centres lie on halves, hence the shift; the clamp repeats the first or last line
    // beyond the bitmap's edge.
    const int64_t y = fine(std::clamp<float>(start.y - 0.5f, 0, last.y));
    const Pixel* upper = bitmap_.Row(y >> Fraction);
    // One entry longer than the bitmap is wide: at the last column left[1] reads it, with a weight
    // of 0.
    line_.resize(last.x + 2);
    // On the bitmap's last line the weight is 0, and the upper line stands in for the one below,
    // which does not exist.
    MixRows(line_.data(), upper, weight(y) ? upper + last.x + 1 : upper, last.x + 1, weight(y));

    const int64_t first = fine(start.x - 0.5f), step = fine(step_.x), lastX = fine(last.x);
    for (int x = begin; x < end; ++x) {
      const int64_t inside = std::clamp<int64_t>(first + step * x, 0, lastX);
      const Pixel* left = line_.data() + (inside >> Fraction);
      row[x] = left[0] == left[1] ? left[0] : Pixels::Mix(left[0], left[1], weight(inside));
    }
  }

  const Bitmap& bitmap_;
  Vec2 step_;
  std::vector<Pixel> line_;
};

float CrossingAt(Vec2 top, Vec2 bottom, float y) {
  return top.x + (bottom.x - top.x) * (y - top.y) / (bottom.y - top.y);
}

}  // namespace

// Looks from the front for the nearest opaque shape that covers the whole region, since whatever
// lies behind it cannot show.
void SoftwarePainter::Paint(std::span<const Shape> shapes, const PixelRect& region) {
  const auto cover = std::find_if(shapes.rbegin(), shapes.rend(), [&](const Shape& shape) {
    return shape.IsOpaque() && shape.bounds.Covers(region);
  });
  if (cover == shapes.rend()) {
    // Without such a shape the background goes first; otherwise translucent shapes would blend
    // with what an earlier frame left here.
    PaintAligned({.color = NightColor}, region);
  } else {
    // Keeps the covering shape and those in front: of five shapes with the cover at index 3, the
    // distance is 1 and the last two remain.
    shapes = shapes.last(cover - shapes.rbegin() + 1);
  }

  for (const Shape& shape : shapes) {
    const PixelRect area = shape.bounds.Intersection(region);
    if (area.IsEmpty()) continue;
    if (shape.kind == Shape::Kind::Aligned) PaintAligned(shape, area);
    if (shape.kind == Shape::Kind::Free) PaintFree(shape, area);
    // Three vertices make a triangle, so their count must be a multiple of three. The renderer
    // fills them for meshes alone, and other kinds skip this loop.
    for (size_t i = 0; i < shape.vertices.size(); i += 3) {
      PaintTriangle(shape, std::span(shape.vertices).subspan(i).first<3>(), area);
    }
  }
}

void SoftwarePainter::PaintAligned(const Shape& shape, const PixelRect& area) {
  const Pixel color = Pixels::From(shape.color);
  const int width = area.Size().x;
  // Renderer's PlaceAligned has put the origin on whole pixels, so the cast loses nothing. The
  // area must lie within the bitmap, as the source pointer is not checked.
  const PixelSize corner = shape.bitmap ? PixelSize(shape.toPixels.origin) : area.min;
  for (int y = area.min.y; y < area.max.y; ++y) {
    Pixel* target = target_.Row(y) + area.min.x;
    const Pixel* source = shape.bitmap ? shape.bitmap->Row(y - corner.y) + (area.min.x - corner.x) : nullptr;
    if (!source) {
      FillRow(target, width, color);
    } else if (color == White && shape.bitmap->IsOpaque()) {
      std::copy_n(source, width, target);
    } else {
      BlendRow(target, source, width, color);
    }
  }
}

void SoftwarePainter::PaintFree(const Shape& shape, const PixelRect& area) {
  const Transform toSprite = shape.toPixels.Inverse();
  const Vec2 pixels(glm::length(shape.toPixels.x), glm::length(shape.toPixels.y));
  const Vec2 texels = shape.bitmap ? Vec2(shape.bitmap->Size()) : Vec2(1);
  // Both tell what one pixel to the right changes: `step` the distance from the sprite's edges, in
  // target pixels, and `texelStep` the place in the bitmap.
  const Vec2 step = toSprite.x * pixels, texelStep = toSprite.x * texels;
  const Pixel color = Pixels::From(shape.color);
  std::optional<RowSampler> sampler;
  if (shape.bitmap) sampler.emplace(*shape.bitmap, texelStep);
  // As wide as the target and indexed by the target's own x, so an area must not reach beyond the
  // target.
  Pixel* row = row_.data();

  for (int y = area.min.y; y < area.max.y; ++y) {
    const Vec2 start = toSprite({0, y + 0.5f});
    // How far inside each of the four edges the row starts; an edge fades over one pixel.
    const Vec2 low = (start - shape.part.min) * pixels + 0.5f,
               high = (shape.part.max - start) * pixels + 0.5f;
    // Starts with the whole width of the area and is cut by each edge in turn. The half pixel
    // added to the distances lets it reach just outside the shape, where the fade ends.
    Run run{static_cast<float>(area.min.x), static_cast<float>(area.max.x)};
    for (const int axis : {0, 1}) {
      run.Limit(low[axis], step[axis]);
      run.Limit(high[axis], -step[axis]);
    }
    if (run.IsEmpty()) continue;

    const int begin = run.Begin(), end = run.End();
    if (sampler) {
      // `start` belongs to the left border of pixel 0, and half a step moves it to the centre.
      sampler->Read(start * texels + texelStep / 2.f, row, begin, end);
    } else {
      // A flat shape needs only its coverage in the row; its colour comes in as the tint when
      // blending.
      std::fill(row + begin, row + end, White);
    }

    // True for a pixel on an edge. The shape is convex, so those lie at the two ends of the run.
    const auto fade = [&](int x) {
      const Vec2 inside = glm::min(low + step * (x + 0.5f), high - step * (x + 0.5f));
      // For an upright left edge at 10.25, pixel 10 has its centre at 10.5 and gets 0.25 + 0.5 =
      // 0.75, just the share of it inside.
      const float cover = Clamp01(std::min(inside.x, inside.y));
      row[x] = Pixels::Scale(row[x], static_cast<uint32_t>(cover * Pixels::Whole));
      return cover < 1;
    };
    // Fading scales the row in place, so no pixel may be visited twice: the second loop stops
    // short of the pixel where the first one ended.
    int left = begin, right = end - 1;
    while (left <= right && fade(left)) ++left;
    while (right > left && fade(right)) --right;
    BlendRow(target_.Row(y) + begin, row + begin, end - begin, color);
  }
}

void SoftwarePainter::PaintTriangle(const Shape& shape, std::span<const Vertex, 3> corners,
                                    const PixelRect& area) {
  const Vertex &a = corners[0], &b = corners[1], &c = corners[2];
  const Transform sides{b.position - a.position, c.position - a.position, a.position};
  // The determinant is twice the triangle's area. One with hardly any has no usable inverse, and
  // nothing to show.
  if (std::abs(sides.Determinant()) < 1e-4f) return;
  const Transform toWeights = sides.Inverse();
  const Vec2 texels = shape.bitmap ? Vec2(shape.bitmap->Size()) : Vec2(1);
  // Goes from a pixel to the weights of b and c, and from these to a place in the bitmap; the
  // weight of a is what remains.
  const Transform toTexels =
      Transform{(b.uv - a.uv) * texels, (c.uv - a.uv) * texels, a.uv * texels} * toWeights;
  // When the corners share a colour it joins the tint once, instead of being interpolated and
  // multiplied for each pixel.
  const bool isPlain = a.color == b.color && a.color == c.color;
  const Pixel tint = Pixels::From(isPlain ? shape.color * a.color : shape.color);
  const auto shade = [&](Vec2 point) {
    const Vec2 texel = toTexels(point);
    const Pixel pixel = shape.bitmap ? shape.bitmap->Sample(texel.x, texel.y) : White;
    if (isPlain) return pixel;
    const Vec2 weights = toWeights(point);
    const Color color = a.color + (b.color - a.color) * weights.x + (c.color - a.color) * weights.y;
    return Pixels::Multiply(pixel, Pixels::From(color));
  };

  std::array points{a.position, b.position, c.position};
  std::ranges::sort(points, {}, [](Vec2 point) { return point.y; });
  const auto [top, middle, bottom] = points;
  // The same rule of centres, applied to rows, lets triangles that share an edge meet without a
  // seam or a doubled row.
  const Run rows{std::max<float>(top.y, area.min.y), std::min<float>(bottom.y, area.max.y)};
  if (rows.IsEmpty()) return;
  for (int y = rows.Begin(); y < rows.End(); ++y) {
    const float at = y + 0.5f;
    const float one = CrossingAt(top, bottom, at);
    // The long side spans all rows, and the other side changes at the middle corner. A row's
    // centre lies strictly above the lower end of the side chosen, so CrossingAt does not divide
    // by zero, even with a level top or bottom.
    const float other = at < middle.y ? CrossingAt(top, middle, at) : CrossingAt(middle, bottom, at);
    const Run run{std::max<float>(std::min(one, other), area.min.x),
                  std::min<float>(std::max(one, other), area.max.x)};
    if (run.IsEmpty()) continue;
    const int begin = run.Begin(), end = run.End();
    for (int x = begin; x < end; ++x) row_[x] = shade({x + 0.5f, at});
    BlendRow(target_.Row(y) + begin, row_.data() + begin, end - begin, tint);
  }
}

}  // namespace engine
