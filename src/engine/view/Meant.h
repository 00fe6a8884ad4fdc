#pragma once

#include "engine/scene/Component.h"

namespace engine {

// overlap="meant": the node lies over another part, or under one, or past its list's edge, on purpose.
class MeantOverlap final : public Component {};

}  // namespace engine
