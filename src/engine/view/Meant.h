#pragma once

#include "engine/scene/Component.h"

namespace engine {

// overlap="meant": the node lies over another part, or under one, or past its list's edge, on purpose. Code
// that moves the node switches the mark off where it must rest clear.
class MeantOverlap final : public Component {};

}  // namespace engine
