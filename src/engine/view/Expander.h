#pragma once

#include "engine/view/Element.h"

namespace engine {

// Replaces a view's pieces, repeats and conditions by the plain elements that they stand for.
Element Expand(const Element& view);

}  // namespace engine
