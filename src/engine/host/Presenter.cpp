#include "engine/host/Presenter.h"

#include "engine/host/HardwarePresenter.h"
#include "engine/host/SoftwarePresenter.h"

namespace engine {
namespace {

// Without a card, OpenGL is emulated: slower to start, to draw and far larger than our own painter.
bool WantsHardware() {
  if (const char* chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER)) return std::string_view(chosen) != "software";
  std::error_code ignored;
  return std::filesystem::exists("/dev/dri/renderD128", ignored) ||
         std::filesystem::exists("/dev/nvidia0", ignored);
}

}  // namespace

std::unique_ptr<Presenter> Presenter::For(SDL_Window* window) {
  if (WantsHardware()) {
    if (auto presenter = HardwarePresenter::Create(window)) return presenter;
  }
  return std::make_unique<SoftwarePresenter>(window);
}

}  // namespace engine
