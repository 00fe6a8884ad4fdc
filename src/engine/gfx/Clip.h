#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Keeps the drawing and the taps of a subtree within its node's rectangle. It has no attributes.
// A descendant with a sorting order of its own escapes; one with only an offset does not.
class Clip : public Component {};

}  // namespace engine
