#pragma once

#include <limits>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class DrawList;

// A component that shows something in its node's rectangle.
class Graphic : public Component {
 public:
  static constexpr float Unbounded = std::numeric_limits<float>::infinity();

  Color GetColor() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  // Of its own colour; the node's alpha is that of the whole subtree.
  void SetAlpha(float alpha) { color_.a = alpha; }

  // Whether its rectangle stops a tap, even where it is transparent.
  bool TakesTaps() const { return takesTaps_; }
  void SetTakesTaps(bool takes) { takesTaps_ = takes; }

  // `rect` is the node's, around its pivot; the list already knows the transform, group alpha and clip.
  virtual void Draw(DrawList& /*list*/, const Rect& /*rect*/) const {}
  // The size that it would like from a layout that can give it at most `maxWidth`.
  virtual Vec2 PreferredSize(float /*maxWidth*/) const { return Vec2(0); }

  // color="ink 0.5"  taps="true"
  void Read(const Attributes& attributes) override;

 private:
  Color color_;
  bool takesTaps_ = false;
};

}  // namespace engine
