#include "engine/gfx/render/Renderer.h"

#include "engine/gfx/DrawOrder.h"

namespace engine {
namespace {

constexpr float LargestBitmapSide = 4096;
// A bitmap may be enlarged by this much of an octave before the next size up is taken: enough for the
// overshoot of a spring.
constexpr float OctaveSlack = 0.35f;
constexpr size_t MostRegions = 24;
// At this alpha or less a picture is faint, as while it fades in, and a stand-in shows hardly less.
constexpr float FaintAlpha = 0.5f;

PixelSize BitmapSize(Vec2 pixels) { return glm::clamp(glm::round(pixels), 1.f, LargestBitmapSide); }

void AddRegion(std::vector<PixelRect>& regions, PixelRect region) {
  const auto mustMerge = [&](const PixelRect& other) {
    return regions.size() >= MostRegions || !other.Intersection(region).IsEmpty();
  };
  for (auto other = regions.begin(); (other = std::ranges::find_if(regions, mustMerge)) != regions.end();) {
    region = region.Union(*other);
    regions.erase(other);
  }
  regions.push_back(region);
}

// Shapes that are matched keep their order, so every pixel outside the unmatched ones stays as it was.
std::vector<PixelRect> ChangedRegions(std::span<const Shape> before, std::span<const Shape> after) {
  constexpr size_t LookAhead = 64;
  std::vector<PixelRect> regions;
  for (const Shape& shape : after) {
    const std::span<const Shape> near = before.first(std::min(before.size(), LookAhead));
    const auto match = std::ranges::find(near, shape);
    if (match == near.end()) {
      AddRegion(regions, shape.bounds);
      continue;
    }
    for (auto gone = near.begin(); gone != match; ++gone) AddRegion(regions, gone->bounds);
    before = before.subspan(match - near.begin() + 1);
  }
  for (const Shape& gone : before) AddRegion(regions, gone.bounds);
  return regions;
}

PixelRect PlaceMesh(const DrawCommand& command, const Transform& toPixels, Shape& shape) {
  shape.kind = Shape::Kind::Mesh;
  shape.vertices = command.vertices;
  Rect bounds{toPixels(shape.vertices[0].position), toPixels(shape.vertices[0].position)};
  for (Vertex& vertex : shape.vertices) {
    vertex.position = toPixels(vertex.position);
    bounds = {glm::min(bounds.min, vertex.position), glm::max(bounds.max, vertex.position)};
  }
  return PixelRect::Around(bounds);
}

// On whole pixels, where it is crisp and a plain copy.
PixelRect PlaceAligned(Shape& shape) {
  if (shape.bitmap) {
    const Vec2 size = shape.bitmap->Size();
    // The nudge keeps a corner that falls on a half from rounding one way here and another there.
    const Vec2 corner = glm::floor(shape.toPixels(Vec2(0.5f)) - size / 2.f + 0.51f);
    shape.toPixels = Transform::From(corner, 0, size);
  }
  return PixelRect::Nearest(shape.toPixels.Bounds(shape.part));
}

PixelRect PlaceFree(Shape& shape) {
  shape.kind = Shape::Kind::Free;
  return PixelRect::Around(shape.toPixels.Bounds(shape.part));
}

}  // namespace

std::vector<PixelRect> Renderer::Update(const Viewport& viewport) {
  std::swap(list_, lastList_);
  DrawOrder::Draw(list_);
  const bool isResized = std::exchange(viewport_, viewport) != viewport;
  if (!isResized && borrowers_.empty() && std::ranges::equal(list_.Commands(), lastList_.Commands()))
    return {};

  lastBorrowers_ = std::exchange(borrowers_, {});
  const std::vector<Shape> before = std::exchange(shapes_, {});
  shapes_.reserve(list_.Commands().size());
  for (const DrawCommand& command : list_.Commands()) {
    if (Shape shape = Resolve(command); !shape.bounds.IsEmpty()) shapes_.push_back(std::move(shape));
  }
  cache_.Trim();
  return isResized ? std::vector{viewport.Whole()} : ChangedRegions(before, shapes_);
}

Shape Renderer::Resolve(const DrawCommand& command) {
  const Transform toPixels = viewport_.ToPixels() * command.toCanvas;
  const Rect& rect = command.rect;
  Shape shape{.color = command.paint.color, .part = command.part};
  shape.toPixels = toPixels * Transform::From({rect.min.x, rect.max.y}, 0, rect.Size() * Vec2(1, -1));

  const Vec2 across = shape.toPixels.x, down = shape.toPixels.y;
  const bool isUpright = std::abs(across.y) + std::abs(down.x) < 0.01f;
  const bool isExact = !command.paint.sprite ||
                       ChooseBitmap(command, {glm::length(across), glm::length(down)}, isUpright, shape);
  if (!command.vertices.empty()) {
    shape.bounds = PlaceMesh(command, toPixels, shape);
  } else if (isExact && isUpright && across.x > 0 && down.y > 0) {
    shape.bounds = PlaceAligned(shape);
  } else {
    shape.bounds = PlaceFree(shape);
  }
  shape.bounds = shape.bounds.Intersection(PixelRect::Nearest(viewport_.ToPixels().Bounds(command.clip)));
  return shape;
}

// True when the bitmap has the very size shown.
bool Renderer::ChooseBitmap(const DrawCommand& command, Vec2 shownPixels, bool isUpright, Shape& shape) {
  const Paint& paint = command.paint;
  const Vec2 size = command.rect.Size(), unscaled = size * viewport_.PixelsPerUnit();
  const Showing showing{paint.sprite.GetArtwork()->Id(), shownPixels.x, shownPixels.y};
  // A screen that springs or fades in shows many new pictures at once. A large one that is still faint or
  // in motion may be drawn from half its size for a frame or two, so that their making spreads over the
  // opening: see RasterCache::Defers.
  const auto standInFor = [&](PixelSize wanted) {
    if (scaling_ == Scaling::Exact || !cache_.Defers(paint, size, wanted)) return wanted;
    borrowers_.insert(showing);
    return BitmapSize(Vec2(wanted) / 2.f);
  };

  const bool isUnscaled = glm::length(shownPixels - unscaled) < 0.01f;
  const bool isAtRest = isUnscaled || scaling_ == Scaling::Exact || lastBorrowers_.contains(showing);
  if (isUpright && (isAtRest || cache_.Has(paint, size, BitmapSize(shownPixels)))) {
    const PixelSize exact = BitmapSize(shownPixels);
    const PixelSize chosen = paint.color.a <= FaintAlpha ? standInFor(exact) : exact;
    shape.bitmap = cache_.Get(paint, size, chosen);
    return chosen == exact && std::max(shownPixels.x, shownPixels.y) <= LargestBitmapSide;
  }

  if (isUpright) borrowers_.insert(showing);
  const Vec2 scale = shownPixels / unscaled;
  const float octave = std::exp2(std::ceil(std::log2(std::max(scale.x, scale.y)) - OctaveSlack));
  shape.bitmap = cache_.Get(paint, size, standInFor(BitmapSize(unscaled * octave)));
  return false;
}

}  // namespace engine
