#pragma once

#include "engine/gfx/render/Renderer.h"

namespace engine {

// The scene as a bitmap in memory, kept up to date by painting only what changes.
class SoftwareFrame {
 public:
  explicit SoftwareFrame(Renderer::Scaling scaling = Renderer::Scaling::Fast) : renderer_(scaling) {}

  // Answers the regions that it painted.
  std::vector<PixelRect> Update(PixelSize size);
  const Bitmap& Picture() const { return picture_; }
  const Renderer& GetRenderer() const { return renderer_; }

 private:
  Renderer renderer_;
  Bitmap picture_;
};

}  // namespace engine
