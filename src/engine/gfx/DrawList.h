#pragma once

#include <span>
#include <vector>

#include "engine/base/Math.h"
#include "engine/gfx/Sprite.h"

namespace engine {

// The corners of a sprite: (0, 0) is its top left and (1, 1) its bottom right.
inline constexpr Rect WholeSprite{{0, 0}, {1, 1}};

struct Vertex {
  Vec2 position{0};
  Vec2 uv{0};
  Color color;

  bool operator==(const Vertex&) const = default;
};

enum class Look { Normal, Grey, Silhouette };

// What a shape is filled with.
struct Paint {
  // None for a flat colour.
  Sprite sprite;
  Color color;
  // Above 0, a sprite with borders is nine-sliced.
  float sliceScale = 0;
  Look look = Look::Normal;

  bool operator==(const Paint&) const = default;
};

// A rectangle, or the triangles of a mesh when it has vertices.
struct DrawCommand {
  Paint paint;
  Transform toCanvas;
  // Where the whole sprite lies.
  Rect rect;
  Rect part = WholeSprite;
  // On the canvas.
  Rect clip;
  // Three for each triangle.
  std::vector<Vertex> vertices;

  bool operator==(const DrawCommand&) const = default;
};

// One frame's shapes, back to front. It holds no pixels, so it is cheap to build and to compare.
class DrawList {
 public:
  // Sets the space, group alpha and clip of the shapes that follow.
  void Enter(const Transform& toCanvas, float alpha, const Rect& canvasClip);
  // Narrows the clip that Enter gave to a local rectangle, in place of any earlier narrowing.
  void ClipTo(const Rect& rect);

  // Shows `part` of a sprite that fills `rect`.
  void AddQuad(const Paint& paint, const Rect& rect, const Rect& part = WholeSprite);
  void AddQuad(const Paint& paint, const Rect& rect, const Transform& placement);
  // `spriteSize` is how large the whole sprite would show, which sets how finely it is rasterised.
  void AddTriangles(const Paint& paint, Vec2 spriteSize, std::vector<Vertex> vertices);

  void Clear() { commands_.clear(); }
  std::span<const DrawCommand> Commands() const { return commands_; }

 private:
  void Add(DrawCommand command, const Rect& bounds);

  std::vector<DrawCommand> commands_;
  Transform toCanvas_;
  float alpha_ = 1;
  Rect outerClip_, clip_;
};

}  // namespace engine
