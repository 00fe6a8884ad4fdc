#pragma once

#include <functional>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/scene/Node.h"

// Each tween's target is the node, also where a component was passed.
namespace engine::Tweens {

Ref<Tween> LocalMove(const NodeRef& node, Vec2 to, float seconds);
Ref<Tween> LocalMoveX(const NodeRef& node, float to, float seconds);
Ref<Tween> LocalMoveY(const NodeRef& node, float to, float seconds);
Ref<Tween> AnchoredMove(const NodeRef& node, Vec2 to, float seconds);
Ref<Tween> WorldMove(const NodeRef& node, Vec2 to, float seconds);
// A Catmull-Rom curve from where the node is through the points, at an even pace.
Ref<Tween> WorldPath(const NodeRef& node, std::vector<Vec2> points, float seconds);
Ref<Tween> LocalPath(const NodeRef& node, std::vector<Vec2> points, float seconds);

Ref<Tween> Scale(const NodeRef& node, Vec2 to, float seconds);
Ref<Tween> Scale(const NodeRef& node, float to, float seconds);
// Swings out by `punch` and settles back; `vibrato` is swings a second.
Ref<Tween> PunchScale(const NodeRef& node, float punch, float seconds, int vibrato = 10,
                      float elasticity = 1);
Ref<Tween> Resize(const NodeRef& node, Vec2 sizeDelta, float seconds);
// The angle is not wrapped: 720 is two turns from 0.
Ref<Tween> Rotate(const NodeRef& node, float degrees, float seconds);
Ref<Tween> Spin(const NodeRef& node, float degreesPerSecond);

// The group alpha.
Ref<Tween> Fade(const NodeRef& node, float to, float seconds);

Ref<Tween> Value(Ref<const Object> owner, float from, float to, float seconds,
                 std::function<void(float)> apply);
Ref<Tween> Call(Ref<const Object> owner, float delay, Action action);

// The colour of an image or a text.
template <class Graphic>
Ref<Tween> Tint(const Ref<Graphic>& graphic, Color to, float seconds) {
  return Tween::Start(graphic->GetNode(), seconds, [graphic, to] {
    return [graphic, to, from = graphic->GetColor()](float t) { graphic->SetColor(Lerp(from, to, t)); };
  });
}

// Only the alpha of that colour.
template <class Graphic>
Ref<Tween> FadeTint(const Ref<Graphic>& graphic, float to, float seconds) {
  return Tween::Start(graphic->GetNode(), seconds, [graphic, to] {
    return [graphic, to, from = graphic->GetColor().a](float t) {
      graphic->SetColor(graphic->GetColor().WithAlpha(Lerp(from, to, t)));
    };
  });
}

void Kill(const NodeRef& node);
void Complete(const NodeRef& node);

}  // namespace engine::Tweens
