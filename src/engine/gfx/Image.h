#pragma once

#include <string_view>

#include "engine/gfx/Graphic.h"
#include "engine/gfx/Sprite.h"

namespace engine {

// A sprite tinted by the colour; with no sprite, a flat colour. A sprite with borders is nine-sliced.
class Image : public Graphic {
 public:
  // Where a partly filled image starts from. A radial fill starts at twelve o'clock.
  enum class Fill { Left, Right, Bottom, Top, Clockwise, Anticlockwise };

  const Sprite& GetSprite() const { return sprite_; }
  void SetSprite(Sprite sprite) { sprite_ = std::move(sprite); }
  void SetSprite(std::string_view name) { sprite_ = Sprite::Load(name); }
  // Gives the node the sprite's own size.
  void SetNativeSize();

  // Fits the sprite inside the rectangle instead of stretching it. A nine-slice ignores it.
  void SetKeepAspect(bool keep) { keepsAspect_ = keep; }
  // Scales the borders of a nine-slice; at 0 the sprite stretches as a whole.
  void SetSliceScale(float scale) { sliceScale_ = scale; }

  void SetFill(Fill fill) { fill_ = fill; }
  float FillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount) { fillAmount_ = Clamp01(amount); }

  bool IsGrey() const { return isGrey_; }
  void SetGrey(bool grey) { isGrey_ = grey; }

  void Draw(DrawList& list, const Rect& rect) const override;
  Vec2 PreferredSize(float maxWidth) const override;

  // As Graphic, and: sprite="kit/coin"  native="true"  keepAspect="true"  sliceScale="0.5"  grey="true"
  //   fill="left|right|bottom|top|clockwise|anticlockwise"  amount="0.4"
  void Read(const Attributes& attributes) override;

 private:
  friend class Shine;

  Rect ShownRect(const Rect& rect) const;

  Sprite sprite_;
  float sliceScale_ = 1;
  Fill fill_ = Fill::Left;
  float fillAmount_ = 1;
  bool keepsAspect_ = false;
  bool isGrey_ = false;
};

}  // namespace engine
