#include "engine/gfx/render/RasterCache.h"

#include "engine/base/Error.h"

namespace engine {
namespace {

constexpr size_t Budget = 20 << 20;
// New pixels a frame, past which a large bitmap may wait for the next: about 15 ms of rasterising SVG.
constexpr int64_t FrameShare = 256 << 10;
constexpr int64_t Large = 64 << 10;
constexpr int64_t MostFramesWaited = 8;
// Cutting a nine-slice from its source costs this much less a pixel than rasterising.
constexpr int64_t SliceDiscount = 8;

// For each pixel along one side of a nine-slice, where in the source it comes from.
std::vector<float> SliceAxis(int length, int sourceLength, float headShare, float tailShare) {
  const float head = headShare * sourceLength, tail = tailShare * sourceLength;
  const float stretch = (sourceLength - head - tail) / std::max(length - head - tail, 1.f);
  std::vector<float> places(length);
  for (int i = 0; i < length; ++i) {
    const float centre = i + 0.5f;
    if (centre <= head) {
      places[i] = centre;
    } else if (centre >= length - tail) {
      places[i] = centre - length + sourceLength;
    } else {
      places[i] = head + (centre - head) * stretch;
    }
  }
  return places;
}

// Made as one bitmap, it can show no seams however it is scaled or turned. The pixels are those of
// Bitmap::Sample; a stretched middle reads each source row for several rows, so each is filtered across once.
Bitmap NineSlice(const Artwork& artwork, const Bitmap& source, PixelSize size) {
  const Borders& borders = artwork.GetBorders();
  const Vec2 native = artwork.Size();
  const PixelSize from = source.Size();
  std::vector<SampleTap> columns;
  for (const float place : SliceAxis(size.x, from.x, borders.left / native.x, borders.right / native.x)) {
    columns.push_back(SampleTap::At(place, from.x));
  }
  std::vector<Pixel> across[2] = {std::vector<Pixel>(size.x), std::vector<Pixel>(size.x)};
  int filtered[2] = {-1, -1};
  const auto acrossRow = [&](int y) -> const Pixel* {
    const int slot = y & 1;
    if (std::exchange(filtered[slot], y) == y) return across[slot].data();
    const Pixel* line = source.Row(y);
    for (size_t x = 0; const SampleTap& tap : columns) {
      across[slot][x++] = Pixels::Mix(line[tap.index], line[tap.index + tap.next], tap.weight);
    }
    return across[slot].data();
  };

  Bitmap bitmap(size);
  const auto rows = SliceAxis(size.y, from.y, borders.top / native.y, borders.bottom / native.y);
  for (int y = 0; y < size.y; ++y) {
    const SampleTap tap = SampleTap::At(rows[y], from.y);
    const Pixel* upper = acrossRow(tap.index);
    Pixel* row = bitmap.Row(y);
    if (tap.next == 0) {
      std::copy_n(upper, size.x, row);
      continue;
    }
    const Pixel* lower = acrossRow(tap.index + 1);
    for (int x = 0; x < size.x; ++x) row[x] = Pixels::Mix(upper[x], lower[x], tap.weight);
  }
  return bitmap;
}

Pixel Restyle(Pixel pixel, Look look) {
  const uint32_t alpha = Pixels::Alpha(pixel);
  const uint32_t luminance =
      ((pixel >> 16 & 0xFF) * 77 + (pixel >> 8 & 0xFF) * 150 + (pixel & 0xFF) * 29) >> 8;
  return alpha << 24 | (look == Look::Grey ? luminance : alpha) * 0x010101;
}

}  // namespace

RasterCache::Key RasterCache::KeyOf(const Paint& paint, Vec2 shownSize, PixelSize size) {
  const Artwork& artwork = *paint.sprite.GetArtwork();
  const Borders& borders = artwork.GetBorders();
  if (paint.sliceScale <= 0 || borders == Borders()) return {artwork.Id(), size.x, size.y, 0, 0, paint.look};

  // Borders that do not fit shrink on both axes alike, so that round corners stay round.
  const Vec2 fixed(borders.left + borders.right, borders.top + borders.bottom);
  const Vec2 room = shownSize / glm::max(fixed, 1e-3f);
  const float scale = std::min({paint.sliceScale, room.x, room.y});
  const PixelSize source =
      glm::clamp(glm::round(artwork.Size() * scale * Vec2(size) / shownSize), 1.f, 4096.f);
  return {artwork.Id(), size.x, size.y, source.x, source.y, paint.look};
}

int64_t RasterCache::CostOf(const Key& key) {
  const int64_t area = static_cast<int64_t>(key.width) * key.height;
  return key.sourceWidth == 0 ? area : area / SliceDiscount;
}

bool RasterCache::Defers(const Paint& paint, Vec2 shownSize, PixelSize size) {
  const Key key = KeyOf(paint, shownSize, size);
  const int64_t cost = CostOf(key);
  if (cost < Large || !paint.sprite.GetArtwork()->CostsByArea() || entries_.contains(key)) return false;
  const auto [waiting, isFirst] = waiting_.try_emplace(key, Waiting{.since = frame_, .last = frame_});
  waiting->second.last = frame_;
  if (isFirst) return true;
  // Else what is made before it every frame, a rolling count's text, would keep it a stand-in.
  if (frame_ - waiting->second.since >= MostFramesWaited) return false;
  return madeThisFrame_ > 0 && madeThisFrame_ + cost > FrameShare;
}

std::shared_ptr<const Bitmap> RasterCache::Get(const Paint& paint, Vec2 shownSize, PixelSize size) {
  return Get(*paint.sprite.GetArtwork(), KeyOf(paint, shownSize, size));
}

bool RasterCache::Has(const Paint& paint, Vec2 shownSize, PixelSize size) const {
  return entries_.contains(KeyOf(paint, shownSize, size));
}

std::shared_ptr<const Bitmap> RasterCache::Get(const Artwork& artwork, const Key& key) {
  Entry& entry = entries_[key];
  entry.lastUse = frame_;
  if (entry.bitmap) return entry.bitmap;

  // One that fails stays blank, and is reported only once.
  Bitmap bitmap;
  Guarded([&] { bitmap = Make(artwork, key); });
  if (const PixelSize size(key.width, key.height); bitmap.Size() != size) bitmap = Bitmap(size);
  bitmap.Seal();
  ++missCount_;
  madeThisFrame_ += CostOf(key);
  waiting_.erase(key);
  entry.artwork = &artwork;
  return entry.bitmap = std::make_shared<Bitmap>(std::move(bitmap));
}

Bitmap RasterCache::Make(const Artwork& artwork, const Key& key) {
  const PixelSize size(key.width, key.height);
  if (key.look != Look::Normal) {
    Key normal = key;
    normal.look = Look::Normal;
    Bitmap bitmap = *Get(artwork, normal);
    for (Pixel& pixel : bitmap.All()) pixel = Restyle(pixel, key.look);
    return bitmap;
  }
  if (key.sourceWidth == 0) return artwork.Rasterise(size);
  const Key source{key.artwork, key.sourceWidth, key.sourceHeight, 0, 0, Look::Normal};
  return NineSlice(artwork, *Get(artwork, source), size);
}

void RasterCache::Trim() {
  std::erase_if(entries_, [](const auto& entry) { return !entry.second.artwork; });
  size_t total = 0;
  for (const auto& [key, entry] : entries_) total += entry.bitmap->ByteCount();

  madeThisFrame_ = 0;
  std::erase_if(waiting_, [this](const auto& waiting) { return waiting.second.last < frame_; });
  const int64_t current = frame_++;
  if (total <= Budget) return;
  std::vector<std::pair<int64_t, Key>> idle;
  for (const auto& [key, entry] : entries_) {
    if (entry.lastUse < current) idle.emplace_back(entry.lastUse, key);
  }
  std::ranges::sort(idle);
  for (auto oldest = idle.begin(); oldest != idle.end() && total > Budget; ++oldest) {
    total -= entries_.extract(oldest->second).mapped().bitmap->ByteCount();
  }
}

}  // namespace engine
