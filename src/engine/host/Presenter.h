#pragma once

#include <memory>

#include "engine/gfx/art/Bitmap.h"

struct SDL_Window;

namespace engine {

// Brings the scene to a window.
class Presenter {
 public:
  // On the graphics card where there is one, else in software.
  static std::unique_ptr<Presenter> For(SDL_Window* window);
  virtual ~Presenter() = default;

  // Does nothing for a still screen, unless the window has lost its content.
  virtual void Present(bool isContentLost) = 0;
};

}  // namespace engine
