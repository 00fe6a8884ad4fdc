#pragma once

#include <string>

#include "engine/base/Object.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/art/Bitmap.h"

namespace engine {

// What a Sprite stands for: something unchanging that can be turned into pixels at any size.
class Artwork : public Object {
 public:
  Artwork(std::string name, Vec2 size, Borders borders = {})
      : name_(std::move(name)), size_(size), borders_(borders) {}

  virtual Bitmap Rasterise(PixelSize size) const = 0;
  // Does ahead, as a loading step may, what every rasterising would otherwise begin with.
  virtual void Prepare() const {}
  // Whether a smaller bitmap is much quicker to make, as a drawing's is and a text's is not.
  virtual bool CostsByArea() const { return true; }

  // Unlike its address, never used again.
  uint64_t Id() const { return id_; }
  const std::string& Name() const { return name_; }
  Vec2 Size() const { return size_; }
  const Borders& GetBorders() const { return borders_; }

 private:
  static inline uint64_t lastId_ = 0;

  uint64_t id_ = ++lastId_;
  std::string name_;
  Vec2 size_;
  Borders borders_;
};

}  // namespace engine
