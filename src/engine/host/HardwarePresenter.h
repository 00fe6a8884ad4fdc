#pragma once

#include <map>

#include "engine/gfx/art/Surface.h"
#include "engine/gfx/render/Renderer.h"
#include "engine/host/Presenter.h"

namespace engine {

// Draws the shapes as triangles on the graphics card.
class HardwarePresenter : public Presenter {
 public:
  // Null when the card cannot do it.
  static std::unique_ptr<Presenter> Create(SDL_Window* window);

  void Present(bool isContentLost) override;

 private:
  using Device = std::unique_ptr<SDL_Renderer, FreeWith<SDL_DestroyRenderer>>;
  using Texture = std::unique_ptr<SDL_Texture, FreeWith<SDL_DestroyTexture>>;

  explicit HardwarePresenter(Device device) : device_(std::move(device)) {}

  void Draw(const Shape& shape);
  SDL_Texture* TextureOf(const std::shared_ptr<const Bitmap>& bitmap);

  Device device_;
  Renderer renderer_;
  // Each lives as long as its bitmap.
  std::map<std::weak_ptr<const Bitmap>, Texture, std::owner_less<>> textures_;
};

}  // namespace engine
