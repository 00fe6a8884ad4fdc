/*
 * Turns linear progress from 0 to 1 into eased progress, and reads the names of eases. Both
 * functions depend on one numbering: from 1 on, the Ease values follow Families in order, with In,
 * Out and InOut for each. A change to the enum, to Families or to SideNames has to keep the three
 * in step.
 */
#include "engine/anim/Ease.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>

namespace engine {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;

float BounceOut(float t) {
  constexpr float Steepness = 7.5625f, Span = 2.75f;
  // A parabola with its lowest point at centre / Span. The floors are chosen so that neighbouring
  // arcs meet at 1, where the ball hits the ground.
  const auto arc = [t](float centre, float floor) {
    return Steepness * (t - centre / Span) * (t - centre / Span) + floor;
  };
  if (t < 1 / Span) return arc(0, 0);
  if (t < 2 / Span) return arc(1.5f, 0.75f);
  if (t < 2.5f / Span) return arc(2.25f, 0.9375f);
  return arc(2.625f, 0.984375f);
}

// The "in" curve of each family; "out" mirrors it and "in-out" joins the two.
struct Family {
  std::string_view name;
  float (*in)(float);
};

constexpr std::array<Family, 10> Families{{
    {"Sine", [](float t) { return 1 - std::cos(t * Pi / 2); }},
    {"Quad", [](float t) { return t * t; }},
    {"Cubic", [](float t) { return t * t * t; }},
    {"Quart", [](float t) { return t * t * t * t; }},
    {"Quint", [](float t) { return t * t * t * t * t; }},
    {"Expo", [](float t) { return std::exp2(10 * (t - 1)); }},
    {"Circ", [](float t) { return 1 - std::sqrt(1 - t * t); }},
    {"Back", [](float t) { return t * t * (2.70158f * t - 1.70158f); }},
    {"Elastic", [](float t) { return -std::exp2(10 * (t - 1)) * std::sin((t - 1.075f) * 2 * Pi / 0.3f); }},
    {"Bounce", [](float t) { return 1 - BounceOut(1 - t); }},
}};

enum class Side { In, Out, InOut };
constexpr std::array<std::string_view, 3> SideNames{"In", "Out", "InOut"};

}  // namespace

float Eased(Ease ease, float t) {
  // The ends are exact for every ease. Expo alone would start at 2^-10 instead of 0.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  if (ease == Ease::Linear) return t;

  // A value of 6 gives index 5: family 1, Quad, and side 2, InOut.
  const size_t index = static_cast<size_t>(ease) - 1;
  const auto in = Families[index / SideNames.size()].in;
  switch (static_cast<Side>(index % SideNames.size())) {
    case Side::In: return in(t);
    case Side::Out: return 1 - in(1 - t);
    case Side::InOut: break;
  }
  // Each half runs the curve at double speed and half height. With Quad, 0.25 gives 0.125 and 0.75
  // gives 0.875.
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

std::optional<Ease> ParseEase(std::string_view name) {
  if (name == "Linear") return Ease::Linear;
  int value = 0;
  for (const Family& family : Families) {
    for (const std::string_view side : SideNames) {
      ++value;
      // "InOutQuad" also starts with "In", but the remaining "OutQuad" is no family, so the search
      // goes on to InOut and returns 6.
      if (name.starts_with(side) && name.substr(side.size()) == family.name) return static_cast<Ease>(value);
    }
  }
  return std::nullopt;
}

}  // namespace engine
