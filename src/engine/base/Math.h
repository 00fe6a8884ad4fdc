/*
 * Supplies the value types that placing and drawing shapes compute with: colours, upright
 * rectangles and affine maps. Angles come in degrees and turn counter-clockwise, as y points up. A
 * product of transforms applies its right-hand side first, so a parent's map times a child's takes
 * child space to the parent's outer space. A rectangle sent through a map becomes the upright box
 * around the result, which may be larger than the shape itself.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace engine {

using Vec2 = glm::vec2;

// The canvas has y up and its origin at the centre.
inline constexpr Vec2 CanvasSize{1080, 1920};
inline constexpr float CanvasUnitsPerWorldUnit = 200;

constexpr float Clamp01(float value) { return std::clamp(value, 0.f, 1.f); }
constexpr float Radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180; }

// Gives exactly `to` when t is 1.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  // Rounding can make the formula miss its end: from 1e8 to 1 the float difference is -1e8, so t =
  // 1 would give 0. Values of t outside 0 to 1 extrapolate.
  return t == 1 ? to : from + (to - from) * t;
}

struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
    // 0xFF8000 gives r = 255/255 = 1, g = 128/255, about 0.5, and b = 0. Bits above the lowest 24
    // are ignored.
    return {(rgb >> 16 & 0xFF) / 255.f, (rgb >> 8 & 0xFF) / 255.f, (rgb & 0xFF) / 255.f, alpha};
  }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  // No operator clamps its channels, so the difference inside Lerp may be negative. Alpha is
  // treated like the rest.
  constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
  bool operator==(const Color&) const = default;
};

struct Rect {
  Vec2 min{0}, max{0};

  Vec2 Size() const { return max - min; }
  Vec2 Centre() const { return (min + max) / 2.f; }
  // Zero width counts as empty, and so do crossed edges, which is how Intersection shows that two
  // rectangles do not meet: x from 0 to 2 and from 5 to 8 gives 5 to 2.
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  bool operator==(const Rect&) const = default;
};

// An affine map: the images of the two axes and of the origin.
struct Transform {
  Vec2 x{1, 0}, y{0, 1}, origin{0};

  static Transform From(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    // Scale acts before the turn: at 90 degrees with scale (2, 1), the x axis lands on about (0,
    // 2).
    const float cos = std::cos(Radians(degrees)), sin = std::sin(Radians(degrees));
    return {Vec2(cos, sin) * scale.x, Vec2(-sin, cos) * scale.y, position};
  }

  Vec2 Direction(Vec2 v) const { return x * v.x + y * v.y; }
  Vec2 operator()(Vec2 point) const { return origin + Direction(point); }
  Transform operator*(const Transform& inner) const {
    return {Direction(inner.x), Direction(inner.y), (*this)(inner.origin)};
  }

  float Determinant() const { return x.x * y.y - x.y * y.x; }
  // A map that collapses everything inverts to one that does too.
  Transform Inverse() const {
    const float determinant = Determinant();
    if (determinant == 0) return {Vec2(0), Vec2(0), Vec2(0)};
    Transform inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant, Vec2(0)};
    // Needs the inverted axes already in place, since Direction reads them; the old origin then
    // maps back to zero.
    inverse.origin = -inverse.Direction(origin);
    return inverse;
  }

  Rect Bounds(const Rect& rect) const {
    const Vec2 centre = (*this)(rect.Centre()), half = rect.Size() / 2.f;
    // Absolute values add up the farthest reach of both axes, whatever the turn or mirroring. A
    // unit square at 45 degrees reaches 0.707 * 0.5 twice, about 0.707 each way.
    const Vec2 reach = glm::abs(x) * half.x + glm::abs(y) * half.y;
    return {centre - reach, centre + reach};
  }
  bool operator==(const Transform&) const = default;
};

}  // namespace engine
