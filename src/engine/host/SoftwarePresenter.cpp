/*
 * Paints the scene in memory and copies the regions that changed to the window's surface, or the
 * whole picture when the window has lost its content.
 */
#include "engine/host/SoftwarePresenter.h"

#include "engine/base/Error.h"
#include "engine/gfx/art/Surface.h"

namespace engine {

SoftwarePresenter::SoftwarePresenter(SDL_Window* window) : window_(window) {
  // Or SDL would load OpenGL just to show the surface.
  if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11")
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (!SDL_GetWindowSurface(window)) throw Error("cannot draw in the window: {}", SDL_GetError());
}

void SoftwarePresenter::Present(bool isContentLost) {
  // Fetched each time, as SDL replaces the surface when the window changes size.
  SDL_Surface* screen = SDL_GetWindowSurface(window_);
  if (!screen) return;
  std::vector<PixelRect> regions = frame_.Update({screen->w, screen->h});
  if (isContentLost) regions = {{PixelSize(0), frame_.Picture().Size()}};
  if (regions.empty()) return;

  const Surface picture = AsSurface(frame_.Picture(), SDL_PIXELFORMAT_XRGB8888);
  std::vector<SDL_Rect> rects;
  for (const PixelRect& region : regions) {
    SDL_Rect& rect =
        rects.emplace_back(SDL_Rect{region.min.x, region.min.y, region.Size().x, region.Size().y});
    // The blit writes the clipped rectangle back into rect, so the update below names only what
    // was copied.
    SDL_BlitSurface(picture.get(), &rect, screen, &rect);
  }
  SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size()));
}

}  // namespace engine
