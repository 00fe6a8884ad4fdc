/*
 * Takes colour and tap handling from attributes; what is absent keeps its value.
 */
#include "engine/gfx/Graphic.h"

#include "engine/view/Attributes.h"

namespace engine {

void Graphic::Read(const Attributes& attributes) {
  color_ = attributes.GetColor("color", color_);
  takesTaps_ = attributes.GetBool("taps", takesTaps_);
}

}  // namespace engine
