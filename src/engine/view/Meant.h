#pragma once

#include "engine/scene/Component.h"

namespace engine {

// overlap="meant" in a view: the node lies over another part, or under one, or past its list's edge, on
// purpose. Nothing in the game reads it; the checks of a screen's look leave such a node be.
class MeantOverlap final : public Component {};

}  // namespace engine
