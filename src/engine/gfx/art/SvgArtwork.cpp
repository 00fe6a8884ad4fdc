#include "engine/gfx/art/SvgArtwork.h"

#include <SDL_image.h>

#include "engine/gfx/art/Surface.h"

namespace engine {

// The scale goes into the document, as the rasteriser's own cannot differ between the axes.
Bitmap SvgArtwork::Rasterise(PixelSize size) const {
  const Vec2 scale = Vec2(size) / Size();
  const std::string document = fmt::format(
      R"svg(<svg width="{}" height="{}"><defs>{}</defs><g transform="scale({:.8f} {:.8f})">{}</g></svg>)svg",
      size.x, size.y, drawing_.gradients, scale.x, scale.y, drawing_.shapes);
  const std::unique_ptr<SDL_RWops, FreeWith<SDL_RWclose>> source(OpenBytes(document));
  return ToBitmap(Surface(IMG_LoadSVG_RW(source.get())), SvgDrawing::ResourceOf(Name()));
}

}  // namespace engine
