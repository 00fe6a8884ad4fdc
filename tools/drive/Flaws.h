#pragma once

#include "core/Prelude.h"

// Where a screen falls short of being easy to read and to hit. Each flaw is a line that names its node.
namespace drive::Flaws {

inline constexpr float SmallestText = 30;
inline constexpr float SmallestTarget = 88;

// Empty when there is nothing wrong.
std::string OfText(const Ref<Text>& text);
std::string OfTarget(const NodeRef& control);

// Of what the player can see and reach now.
std::set<std::string> InSight();

}  // namespace drive::Flaws
