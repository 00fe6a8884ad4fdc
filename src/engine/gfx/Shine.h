#pragma once

#include <string_view>

#include "engine/gfx/Graphic.h"

namespace engine {

// A band of light that sweeps over the Image on the same node, within that image's outline.
class Shine : public Graphic {
 public:
  // "_Play": shown while not 0. "_StartTime": how far the sweep has come, 0 to 1. Any other name throws.
  void SetFloat(std::string_view parameter, float value);
  float GetFloat(std::string_view parameter) const;

  void Draw(DrawList& list, const Rect& rect) const override;

  // As Graphic, and: band="0.3" (its width, as a share of the image's)
  //   every="3" (sweeps by itself, once in so many seconds)
  void Read(const Attributes& attributes) override;

 private:
  void OnFrame() override;
  static float Shine::* Parameter(std::string_view name);

  float play_ = 0;
  float progress_ = 0;
  float band_ = 0.3f;
  float period_ = 0;
};

}  // namespace engine
