#pragma once

#include "engine/base/Error.h"
#include "engine/gfx/Sprite.h"
#include "engine/view/Attributes.h"

namespace engine {

// The sprite that an element names, if any; an error says which element asked for it.
inline Sprite ReadSprite(const Attributes& attributes, const Sprite& fallback) {
  if (!attributes.Has("sprite")) return fallback;
  const std::string name = attributes.GetString("sprite");
  try {
    return name.empty() ? Sprite() : Sprite::Load(name);
  } catch (const Error& error) {
    throw Error("{}: {}", attributes.Source(), error.what());
  }
}

}  // namespace engine
