#pragma once

#include "core/Prelude.h"
#include "engine/gfx/DrawOrder.h"

// Where a screen falls short of being easy to read and to hit. Each flaw is a line that names its node.
namespace drive::Flaws {

inline constexpr float SmallestText = 30;
inline constexpr float SmallestTarget = 88;

// Empty when there is nothing wrong.
std::string OfText(const Ref<Text>& text);
std::string OfTarget(const NodeRef& control);
// Under half its full opacity, though a tap reaches it.
std::string FaintnessOf(const NodeRef& control, const std::vector<PlacedGraphic>& scene);
// Texts and targets that a solid part covers in part, or that a list at rest at one end cuts at that end,
// unless a view marks the one or the other overlap="meant" and code leaves the mark on. What lies under a
// pop-up or a guide's dim may be covered by solids, but by none of the guide's drawn parts, which count by
// what they draw.
std::set<std::string> Overlaps();

// Of what the player can see and reach now.
std::set<std::string> InSight();

}  // namespace drive::Flaws
