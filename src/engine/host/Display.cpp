/*
 * Reports the current mode of the first display, or fixed values when video is not up or SDL
 * cannot tell.
 */
#include "engine/host/Display.h"

#include <SDL.h>

#include "engine/base/Clock.h"
#include "engine/base/Math.h"

namespace engine {

DisplayMode DisplayMode::Current() {
  SDL_DisplayMode mode;
  if (SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_GetCurrentDisplayMode(0, &mode) == 0) {
    return {mode.w, mode.h, mode.refresh_rate};
  }
  return {static_cast<int>(CanvasSize.x), static_cast<int>(CanvasSize.y), Clock::FramesPerSecond};
}

}  // namespace engine
