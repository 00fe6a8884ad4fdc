/*
 * Carries pixels between SDL surfaces and bitmaps, copying them on the way in but not on the way
 * out.
 */
#include "engine/gfx/art/Surface.h"

#include "engine/base/Error.h"

namespace engine {

// SDL reads the bytes in place, so they must outlive the stream.
SDL_RWops* OpenBytes(std::string_view bytes) {
  return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

Bitmap ToBitmap(Surface surface, std::string_view name) {
  if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    // RGBA32 fixes the byte order that FromRgba expects. A failed conversion leaves null, which
    // throws below.
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!surface) throw Error("{}: {}", name, SDL_GetError());
  return Bitmap::FromRgba({surface->w, surface->h}, static_cast<const uint8_t*>(surface->pixels),
                          surface->pitch);
}

Surface AsSurface(const Bitmap& bitmap, SDL_PixelFormatEnum format) {
  const PixelSize size = bitmap.Size();
  const int pitch = size.x * static_cast<int>(sizeof(Pixel));
  return Surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.Row(0)), size.x, size.y, 32,
                                                    pitch, format));
}

}  // namespace engine
