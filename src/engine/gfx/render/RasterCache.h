#pragma once

#include <map>
#include <memory>

#include "engine/gfx/DrawList.h"
#include "engine/gfx/art/Artwork.h"

namespace engine {

// The pixels of sprites at the sizes shown. Beyond a budget, those unused for longest go.
class RasterCache {
 public:
  // `shownSize` is that of the rectangle in its own units, which sets the size of a nine-slice's borders.
  std::shared_ptr<const Bitmap> Get(const Paint& paint, Vec2 shownSize, PixelSize size);
  bool Has(const Paint& paint, Vec2 shownSize, PixelSize size) const;
  // Whether a large bitmap that is missing should wait: at its first asking, so that a frame makes only the
  // small stand-ins of many, and then while the frame has already made its share of new pixels.
  bool Defers(const Paint& paint, Vec2 shownSize, PixelSize size);
  // Once a frame. What was used since the last call stays.
  void Trim();

  // How many bitmaps it has had to make.
  int MissCount() const { return missCount_; }

 private:
  struct Key {
    uint64_t artwork;
    int width, height;
    // Of the bitmap that a nine-slice is cut from; else 0.
    int sourceWidth, sourceHeight;
    Look look;

    auto operator<=>(const Key&) const = default;
  };
  struct Entry {
    Ref<const Artwork> artwork;
    std::shared_ptr<const Bitmap> bitmap;
    int64_t lastUse = 0;
  };

  static Key KeyOf(const Paint& paint, Vec2 shownSize, PixelSize size);
  // About what making it costs, in pixels of rasterising.
  static int64_t CostOf(const Key& key);
  std::shared_ptr<const Bitmap> Get(const Artwork& artwork, const Key& key);
  Bitmap Make(const Artwork& artwork, const Key& key);

  std::map<Key, Entry> entries_;
  struct Waiting {
    int64_t since = 0;
    int64_t last = 0;
  };
  // Those given a stand-in, by the frames that first and last asked for them.
  std::map<Key, Waiting> waiting_;
  int64_t frame_ = 0;
  int64_t madeThisFrame_ = 0;
  int missCount_ = 0;
};

}  // namespace engine
