/*
 * Builds the ready-made tweens for nodes and plain values. Each function hands Tween::Start a
 * starter that reads the present value when the tween begins and returns a function that applies
 * the blend for a given progress. Property does this for a getter and setter pair, Path for a
 * curve walked by distance, and PunchScale for a damped swing. Since the start value is read late,
 * a tween with a delay or further along a sequence sets out from wherever the node is by then.
 */
#include "engine/anim/Tweens.h"

#include <algorithm>

namespace engine::Tweens {
namespace {

// `from` is read when the starter runs, not when the tween is made. The lambdas hold copies of the
// handle and accessors, as they outlive this call.
template <class T, class Getter, class Setter>
Ref<Tween> Property(const Ref<Node>& node, T to, float seconds, Getter get, Setter set) {
  return Tween::Start(node, seconds, [=] {
    return [=, from = std::invoke(get, *node)](float t) { std::invoke(set, *node, Lerp(from, to, t)); };
  });
}

Ref<Tween> LocalMoveAlong(int axis, const Ref<Node>& node, float to, float seconds) {
  const auto get = [axis](Node& moved) { return moved.LocalPosition()[axis]; };
  // Reads the position afresh and changes one axis, so that an X and a Y tween can run on the same
  // node together.
  const auto set = [axis](Node& moved, float value) {
    Vec2 position = moved.LocalPosition();
    position[axis] = value;
    moved.SetLocalPosition(position);
  };
  return Property(node, to, seconds, get, set);
}

// A Catmull-Rom spline cut into short lines, so that it can be walked by distance.
class Curve {
 public:
  // Needs at least one knot; with just one, the curve is that point.
  explicit Curve(const std::vector<Vec2>& knots) : points_{knots.front()}, distances_{0} {
    const size_t last = knots.size() - 1;
    for (size_t i = 0; i < last; ++i) {
      // Each piece runs from b to c, with a and d shaping its bends. At the ends the missing
      // neighbour is replaced by the end knot itself.
      const Vec2 a = knots[i == 0 ? 0 : i - 1], b = knots[i], c = knots[i + 1],
                 d = knots[std::min(i + 2, last)];
      for (int step = 1; step < StepsPerKnot; ++step) {
        const float t = static_cast<float>(step) / StepsPerKnot;
        Extend(b + t / 2 * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a))));
      }
      // Adds the knot itself rather than a computed point, so the curve passes through it exactly.
      Extend(c);
    }
  }

  Vec2 At(float t) const {
    // The clamp holds the node at an end of the curve when an ease overshoots.
    const float distance = Clamp01(t) * distances_.back();
    // Finds the first point farther along than `distance`. With distances 0, 1 and 3, t = 0.5
    // gives 1.5, so next is 2 and share is 0.25. As that point is strictly farther, the divisor is
    // not zero even where points coincide.
    const size_t next = std::ranges::upper_bound(distances_, distance) - distances_.begin();
    if (next == points_.size()) return points_.back();
    const float share = (distance - distances_[next - 1]) / (distances_[next] - distances_[next - 1]);
    return Lerp(points_[next - 1], points_[next], share);
  }

 private:
  static constexpr int StepsPerKnot = 16;

  void Extend(Vec2 point) {
    distances_.push_back(distances_.back() + glm::distance(points_.back(), point));
    points_.push_back(point);
  }

  std::vector<Vec2> points_;
  std::vector<float> distances_;
};

Ref<Tween> Path(const Ref<Node>& node, std::vector<Vec2> points, float seconds, Vec2 (Node::*get)() const,
                void (Node::*set)(Vec2)) {
  return Tween::Start(node, seconds, [=]() mutable {
    const Vec2 start = std::invoke(get, *node);
    // The node's own position becomes the first knot unless the path already begins there, which
    // also gives Curve its one knot when no points were passed.
    if (points.empty() || points.front() != start) points.insert(points.begin(), start);
    return [node, set, curve = Curve(points)](float t) { std::invoke(set, *node, curve.At(t)); };
  });
}

}  // namespace

Ref<Tween> LocalMove(const NodeRef& node, Vec2 to, float seconds) {
  return Property(node, to, seconds, &Node::LocalPosition, &Node::SetLocalPosition);
}

Ref<Tween> LocalMoveX(const NodeRef& node, float to, float seconds) {
  return LocalMoveAlong(0, node, to, seconds);
}
Ref<Tween> LocalMoveY(const NodeRef& node, float to, float seconds) {
  return LocalMoveAlong(1, node, to, seconds);
}

Ref<Tween> AnchoredMove(const NodeRef& node, Vec2 to, float seconds) {
  return Property(node, to, seconds, &Node::AnchoredPosition, &Node::SetAnchoredPosition);
}

Ref<Tween> WorldMove(const NodeRef& node, Vec2 to, float seconds) {
  return Property(node, to, seconds, &Node::WorldPosition, &Node::SetWorldPosition);
}

Ref<Tween> WorldPath(const NodeRef& node, std::vector<Vec2> points, float seconds) {
  return Path(node, std::move(points), seconds, &Node::WorldPosition, &Node::SetWorldPosition);
}

Ref<Tween> LocalPath(const NodeRef& node, std::vector<Vec2> points, float seconds) {
  return Path(node, std::move(points), seconds, &Node::LocalPosition, &Node::SetLocalPosition);
}

Ref<Tween> Scale(const NodeRef& node, Vec2 to, float seconds) {
  return Property(node, to, seconds, &Node::Scale, [](Node& scaled, Vec2 scale) { scaled.SetScale(scale); });
}

Ref<Tween> Scale(const NodeRef& node, float to, float seconds) { return Scale(node, Vec2(to), seconds); }

Ref<Tween> PunchScale(const NodeRef& node, float punch, float seconds, int vibrato, float elasticity) {
  // Counts half waves: 10 a second over 0.5 s gives 5 - 1 = 4. It is at least 1, and a whole
  // number, so that the sine ends at zero.
  const float swings = std::max(2.f, std::floor(vibrato * seconds)) - 1;
  const auto starter = [=] {
    return [=, rest = node->Scale()](float t) {
      // The factor 1 - t * t fades the swings and is exactly 0 at t = 1, so the scale comes back
      // to `rest`. Swings to the other side are weighted by `elasticity`; at 0 there are none.
      const float swing = std::sin(Radians(180) * swings * t) * (1 - t * t);
      node->SetScale(rest + punch * (swing < 0 ? swing * elasticity : swing));
    };
  };
  // The default OutQuad would crowd the swings into the beginning.
  return Tween::Start(node, seconds, starter)->SetEase(Ease::Linear);
}

Ref<Tween> Resize(const NodeRef& node, Vec2 sizeDelta, float seconds) {
  return Property(node, sizeDelta, seconds, &Node::SizeDelta, &Node::SetSizeDelta);
}

Ref<Tween> Rotate(const NodeRef& node, float degrees, float seconds) {
  return Property(node, degrees, seconds, &Node::Rotation, &Node::SetRotation);
}

// The sign cancels in the division: at -90 degrees a second, the turn is -360 and takes 4 s. Each
// loop jumps back a whole turn, which does not show.
Ref<Tween> Spin(const NodeRef& node, float degreesPerSecond) {
  const float turn = std::copysign(360.f, degreesPerSecond);
  return Rotate(node, node->Rotation() + turn, turn / degreesPerSecond)
      ->SetEase(Ease::Linear)
      ->SetLoops(Tween::Endless);
}

Ref<Tween> Fade(const NodeRef& node, float to, float seconds) {
  return Property(node, to, seconds, &Node::Alpha, &Node::SetAlpha);
}

Ref<Tween> Value(Ref<const Object> owner, float from, float to, float seconds,
                 std::function<void(float)> apply) {
  return Tween::Start(std::move(owner), seconds, [=] { return [=](float t) { apply(Lerp(from, to, t)); }; });
}

// The delay is the length of a tween that changes nothing. The action is dropped if the owner dies
// first, and runs early if the owner's tweens are completed.
Ref<Tween> Call(Ref<const Object> owner, float delay, Action action) {
  return Value(std::move(owner), 0, 1, delay, [](float) {})->OnComplete(std::move(action));
}

// Matches by target address, so it also reaches tints, values and calls that were started with
// this node as their target.
void Kill(const NodeRef& node) { Tween::KillAllOf(&*node); }
void Complete(const NodeRef& node) { Tween::CompleteAllOf(&*node); }

}  // namespace engine::Tweens
