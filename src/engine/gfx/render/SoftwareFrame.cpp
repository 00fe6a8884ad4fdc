/*
 * Keeps one bitmap in step with the scene by repainting the regions that the renderer reports as
 * changed.
 */
#include "engine/gfx/render/SoftwareFrame.h"

#include "engine/gfx/render/SoftwarePainter.h"

namespace engine {

std::vector<PixelRect> SoftwareFrame::Update(PixelSize size) {
  const Viewport viewport(size);
  std::vector<PixelRect> regions = renderer_.Update(viewport);
  // A fresh bitmap holds nothing of earlier frames, so all of it needs painting.
  if (picture_.Size() != viewport.Size()) {
    picture_ = Bitmap(viewport.Size());
    regions = {viewport.Whole()};
  }
  SoftwarePainter painter(picture_);
  for (const PixelRect& region : regions) painter.Paint(renderer_.Shapes(), region);
  return regions;
}

}  // namespace engine
