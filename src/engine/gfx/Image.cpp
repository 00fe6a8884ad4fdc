/*
 * Draws a sprite or a flat colour, whole or in part, as a bar or a pie. Draw first lets ShownRect
 * settle the rectangle; a radial fill below 1 then goes through Sector as triangles, and the rest
 * goes out as one quad cut by FilledPart.
 */
#include "engine/gfx/Image.h"

#include "engine/gfx/DrawList.h"
#include "engine/gfx/SpriteAttribute.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

// The part is in shares of the rectangle with y running down: Bottom at 0.4 gives 0.6 to 1. Radial
// fills land in the default, but only when full, so they get the whole.
Rect FilledPart(Image::Fill fill, float amount) {
  switch (fill) {
    case Image::Fill::Right: return {{1 - amount, 0}, {1, 1}};
    case Image::Fill::Bottom: return {{0, 1 - amount}, {1, 1}};
    case Image::Fill::Top: return {{0, 0}, {1, amount}};
    default: return {{0, 0}, {amount, 1}};
  }
}

// A fan from the centre to the rim, one triangle for each eighth of a turn so that it meets the corners.
std::vector<Vertex> Sector(const Rect& rect, float degrees, float sense) {
  constexpr int Step = 45;
  const auto vertex = [&](Vec2 offset) {
    return Vertex{rect.Centre() + offset * rect.Size(), Vec2(0.5f + offset.x, 0.5f - offset.y)};
  };
  const auto rim = [&](float angle) {
    const Vec2 ray(std::sin(Radians(angle)) * sense, std::cos(Radians(angle)));
    // Dividing by twice the larger component puts the point on the edge of a unit square: 45
    // degrees gives (0.5, 0.5), a corner.
    return vertex(ray / (2 * std::max(std::abs(ray.x), std::abs(ray.y))));
  };
  std::vector<Vertex> fan;
  for (int from = 0; from < degrees; from += Step) {
    fan.insert(fan.end(), {vertex(Vec2(0)), rim(from), rim(std::min<float>(from + Step, degrees))});
  }
  return fan;
}

}  // namespace

void Image::SetNativeSize() {
  if (sprite_) OwnNode().SetSize(sprite_.NativeSize());
}

Rect Image::ShownRect(const Rect& rect) const {
  const bool isSliced = sliceScale_ > 0 && sprite_.GetBorders() != Borders();
  if (!keepsAspect_ || !sprite_ || isSliced) return rect;
  // A 100 x 50 sprite in a 200 x 200 rectangle has room for 2 and 4 times; the smaller keeps all
  // of it inside, as 200 x 100.
  const Vec2 room = rect.Size() / sprite_.NativeSize();
  const Vec2 half = sprite_.NativeSize() * std::min(room.x, room.y) / 2.f;
  return {rect.Centre() - half, rect.Centre() + half};
}

void Image::Draw(DrawList& list, const Rect& rect) const {
  const Paint paint{sprite_, GetColor(), sliceScale_, isGrey_ ? Look::Grey : Look::Normal};
  const Rect shown = ShownRect(rect);
  const bool isRadial = fill_ == Fill::Clockwise || fill_ == Fill::Anticlockwise;
  if (isRadial && fillAmount_ < 1) {
    list.AddTriangles(paint, shown.Size(),
                      Sector(shown, 360 * fillAmount_, fill_ == Fill::Clockwise ? 1 : -1));
  } else {
    list.AddQuad(paint, shown, FilledPart(fill_, fillAmount_));
  }
}

Vec2 Image::PreferredSize(float) const { return sprite_.NativeSize(); }

void Image::Read(const Attributes& attributes) {
  Graphic::Read(attributes);
  sprite_ = ReadSprite(attributes, sprite_);
  keepsAspect_ = attributes.GetBool("keepAspect", keepsAspect_);
  sliceScale_ = attributes.GetFloat("sliceScale", sliceScale_);
  isGrey_ = attributes.GetBool("grey", isGrey_);
  fill_ = attributes.GetEnum("fill", {"left", "right", "bottom", "top", "clockwise", "anticlockwise"}, fill_);
  SetFillAmount(attributes.GetFloat("amount", fillAmount_));
  // Comes after the sprite is read, since the size is taken from it.
  if (attributes.GetBool("native", false)) SetNativeSize();
}

}  // namespace engine
