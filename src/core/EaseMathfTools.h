/*
 * Each curve is a stateless function from the share of the duration that has passed to the share
 * of the change that is done, wrapped in a Curve whose call operator does the scaling. Shapes work
 * in double and the caller sees float.
 */
#pragma once

#include <cmath>
#include <numbers>

// Easing curves in the four-argument form: time `t` of duration `d`, from `b`, changing by `c`.
namespace EaseMathfTools {

struct Curve {
  double (*shape)(double share);

  // The share t / d is not clamped, so `t` has to stay within 0 to `d`, and `d` above 0.
  // EaseInQuad(1, 10, 20, 2) has a share of 0.5, a shape of 0.25, and returns 20 * 0.25 + 10 = 15.
  float operator()(float t, float b, float c, float d) const {
    return static_cast<float>(c * shape(t / d) + b);
  }
};

inline constexpr double Pi = std::numbers::pi;

// The second half mirrors the first, and they meet at 0.5. With power 2, a share of 0.25 gives
// 0.125 and 0.75 gives 0.875.
inline double InOut(double s, int power) {
  return s < 0.5 ? std::pow(2 * s, power) / 2 : 1 - std::pow(2 - 2 * s, power) / 2;
}

// Height of the unit circle at `x`, which must lie within -1 to 1, or the root is NaN.
inline double Arc(double x) { return std::sqrt(1 - x * x); }

inline constexpr Curve LinearEase{[](double s) { return s; }};
inline constexpr Curve EaseInQuad{[](double s) { return s * s; }};
inline constexpr Curve EaseOutQuad{[](double s) { return -s * (s - 2); }};
inline constexpr Curve EaseInOutQuad{[](double s) { return InOut(s, 2); }};
inline constexpr Curve easeInCubic{[](double s) { return std::pow(s, 3); }};
inline constexpr Curve easeOutCubic{[](double s) { return std::pow(s - 1, 3) + 1; }};
// A single polynomial, not InOut(s, 3): at 0.25 it gives 0.15625, where InOut would give 0.0625.
inline constexpr Curve easeInOutCubic{[](double s) { return 3 * s * s - 2 * s * s * s; }};
inline constexpr Curve easeInQuart{[](double s) { return std::pow(s, 4); }};
inline constexpr Curve easeOutQuart{[](double s) { return 1 - std::pow(s - 1, 4); }};
inline constexpr Curve easeInOutQuart{[](double s) { return InOut(s, 4); }};
inline constexpr Curve easeInQuint{[](double s) { return std::pow(s, 5); }};
inline constexpr Curve easeOutQuint{[](double s) { return std::pow(s - 1, 5) + 1; }};
inline constexpr Curve easeInOutQuint{[](double s) { return InOut(s, 5); }};
inline constexpr Curve easeInSine{[](double s) { return 1 - std::cos(s * Pi / 2); }};
inline constexpr Curve easeOutSine{[](double s) { return std::sin(s * Pi / 2); }};
inline constexpr Curve easeInOutSine{[](double s) { return (1 - std::cos(s * Pi)) / 2; }};
// Starts at 2^-10, about 0.001, and not at 0; easeOutExpo likewise ends that much short of 1.
inline constexpr Curve easeInExpo{[](double s) { return std::exp2(10 * (s - 1)); }};
inline constexpr Curve easeOutExpo{[](double s) { return 1 - std::exp2(-10 * s); }};
inline constexpr Curve easeInOutExpo{
    [](double s) { return s < 0.5 ? std::exp2(20 * s - 11) : 1 - std::exp2(9 - 20 * s); }};
inline constexpr Curve easeInCirc{[](double s) { return 1 - Arc(s); }};
inline constexpr Curve easeOutCirc{[](double s) { return Arc(s - 1); }};
inline constexpr Curve easeInOutCirc{
    [](double s) { return s < 0.5 ? (1 - Arc(2 * s)) / 2 : (Arc(2 * s - 2) + 1) / 2; }};

}  // namespace EaseMathfTools
