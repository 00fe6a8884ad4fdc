#pragma once

#include <memory>
#include <string_view>

#include <SDL.h>

#include "engine/gfx/art/Bitmap.h"

namespace engine {

template <auto Free>
struct FreeWith {
  void operator()(auto* thing) const { Free(thing); }
};

using Surface = std::unique_ptr<SDL_Surface, FreeWith<SDL_FreeSurface>>;

SDL_RWops* OpenBytes(std::string_view bytes);
// With no surface, throws SDL's last error under that name.
Bitmap ToBitmap(Surface surface, std::string_view name);
// Shares the bitmap's pixels.
Surface AsSurface(const Bitmap& bitmap, SDL_PixelFormatEnum format);

}  // namespace engine
