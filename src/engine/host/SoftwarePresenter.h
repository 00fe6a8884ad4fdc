#pragma once

#include "engine/gfx/render/SoftwareFrame.h"
#include "engine/host/Presenter.h"

namespace engine {

// Copies what has changed to the window's own surface.
class SoftwarePresenter : public Presenter {
 public:
  explicit SoftwarePresenter(SDL_Window* window);

  void Present(bool isContentLost) override;

 private:
  SDL_Window* window_;
  SoftwareFrame frame_;
};

}  // namespace engine
