/*
 * Plays clips by writing the sampled values of their tracks to nodes on every frame. AddClip looks
 * up the targets and notes the values to return to; Enter restores those of the old state through
 * Leave before it shows the new one. OnFrame drives Advance, which raises the events passed on the
 * way and then holds, loops or moves to the next clip. Handlers may change the state in the middle
 * of this, so the order of the steps matters. Binding i always belongs to track i of the same
 * clip.
 */
#include "engine/anim/Animator.h"

#include <algorithm>

#include "engine/anim/AnimationClip.h"
#include "engine/base/Clock.h"
#include "engine/base/Error.h"
#include "engine/gfx/Graphic.h"
#include "engine/scene/Script.h"

namespace engine {
namespace {

using Property = AnimationClip::Property;

// Pose values rest at neutral, as they are applied through the node's Pose. Tint and Active have
// no neutral value, so they are read from the target at the time the clip is added.
Color RestValue(Property property, const Ref<Node>& target) {
  switch (property) {
    case Property::Offset:
    case Property::Rotation: return {0, 0};
    case Property::Scale:
    case Property::Alpha: return {1, 1};
    case Property::Tint: return WidgetOn<Graphic>(target)->GetColor();
    case Property::Active: break;
  }
  return {target->IsActive() ? 1.f : 0.f};
}

void Apply(Property property, const Ref<Node>& target, const Color& value) {
  // A track without a target is skipped, and the clip's other tracks still apply.
  if (!target) return;
  Pose& pose = target->GetPose();
  switch (property) {
    case Property::Offset: pose.offset = {value.r, value.g}; break;
    case Property::Scale: pose.scale = {value.r, value.g}; break;
    case Property::Rotation: pose.rotation = value.r; break;
    case Property::Alpha: pose.alpha = value.r; break;
    case Property::Tint: WidgetOn<Graphic>(target)->SetColor(value); break;
    case Property::Active: target->SetActive(value.r != 0); break;
  }
}

}  // namespace

void Animator::AddClip(std::shared_ptr<const AnimationClip> clip) {
  std::erase_if(clips_, [&](const BoundClip& old) { return old.clip->name == clip->name; });
  BoundClip& bound = clips_.emplace_back(BoundClip{std::move(clip)});
  for (const AnimationClip::Track& track : bound.clip->tracks) {
    const Ref<Node> target = OwnNode().Find(track.target);
    bound.bindings.push_back({target, RestValue(track.property, target)});
  }
}

void Animator::OnCloned(const CloneMap& map) {
  for (BoundClip& bound : clips_) {
    // The targets must point into the copy before Leave runs; otherwise it would reset the nodes
    // of the original.
    for (Binding& binding : bound.bindings) map.Remap(binding.target);
  }
  Leave();
  mustRestart_ = true;
}

int Animator::IndexOf(std::string_view state) const {
  const auto found =
      std::ranges::find_if(clips_, [&](const BoundClip& bound) { return bound.clip->name == state; });
  return found == clips_.end() ? NoState : static_cast<int>(found - clips_.begin());
}

bool Animator::HasState(std::string_view state) const { return IndexOf(state) != NoState; }

bool Animator::RaisesEvent(std::string_view event) const {
  return std::ranges::any_of(clips_, [&](const BoundClip& bound) {
    const auto& events = bound.clip->events;
    return std::ranges::find(events, event, &AnimationClip::Event::name) != events.end();
  });
}
std::string_view Animator::State() const { return state_ == NoState ? std::string_view() : Clip().name; }
float Animator::Length() const { return state_ == NoState ? 0 : Clip().length; }

bool Animator::IsPlaying() const {
  // An event at the very end keeps the clip playing until it has been raised, even when the time
  // has already reached the length.
  return state_ != NoState && (Clip().loops || time_ < Clip().length || nextEvent_ < Clip().events.size());
}

void Animator::Play(std::string_view state, float normalisedTime) {
  const int index = IndexOf(state);
  if (index == NoState)
    throw Error("{}: expected a clip \"{}\" on {}", OwnNode().Source(), state, OwnNode().Name());
  // Comes after the name check, so a wrong name is an error on an inactive node too.
  if (!OwnNode().IsActiveInTree()) return;
  // Otherwise a later OnEnabled would replace the requested state with the default one.
  mustRestart_ = false;
  Enter(index, Clamp01(normalisedTime) * clips_[index].clip->length);
}

void Animator::OnEnabled() {
  if (!std::exchange(mustRestart_, false)) return;
  Leave();
  const auto first =
      std::ranges::find_if(clips_, [](const BoundClip& bound) { return bound.clip->isDefault; });
  if (first != clips_.end()) Enter(static_cast<int>(first - clips_.begin()), 0);
}

// Switching off only the animator holds it where it is.
void Animator::OnDisabled() { mustRestart_ = !OwnNode().IsActiveInTree(); }

void Animator::OnFrame() {
  if (speed_ > 0 && IsPlaying()) Advance(Clock::Delta() * speed_);
}

void Animator::Leave() {
  if (state_ == NoState) return;
  // The state is cleared before the rest values are applied, so a Leave reached again from
  // SetActive returns at once.
  const BoundClip& bound = clips_[std::exchange(state_, NoState)];
  for (size_t i = 0; i < bound.bindings.size(); ++i) {
    Apply(bound.clip->tracks[i].property, bound.bindings[i].target, bound.bindings[i].rest);
  }
  // Counted on leaving, which is enough for Advance: while an event is raised there is a state, so
  // any Enter from its handler passes through here.
  ++entries_;
}

void Animator::Enter(int state, float time) {
  Leave();
  state_ = state;
  time_ = time;
  // Events before the starting time are skipped, but one exactly at it is still raised. With
  // events at 0.2, 0.5 and 0.9, a start at 0.5 gives index 1.
  nextEvent_ =
      std::ranges::lower_bound(Clip().events, time, {}, &AnimationClip::Event::time) - Clip().events.begin();
  Show();
}

void Animator::Show() {
  const BoundClip& bound = clips_[state_];
  for (size_t i = 0; i < bound.bindings.size(); ++i) {
    const AnimationClip::Track& track = bound.clip->tracks[i];
    Apply(track.property, bound.bindings[i].target, track.ValueAt(time_));
  }
}

void Animator::Advance(float seconds) {
  constexpr float Tolerance = 1e-5f;
  const AnimationClip& clip = Clip();
  // The tolerance keeps rounding in the summed frame times from putting off an event or the end by
  // a frame. It is taken out again wherever the goal is stored or carried over.
  const float goal = time_ + seconds + Tolerance;
  while (nextEvent_ < clip.events.size() && clip.events[nextEvent_].time <= goal) {
    const int entries = entries_;
    // The pose is brought to the event's own time first, so the handler finds the nodes as they
    // are at that moment.
    time_ = clip.events[nextEvent_].time;
    Show();
    // The index moves on before the handler runs; moving it afterwards would disturb the value set
    // by a Play inside the handler.
    Raise(nextEvent_++);
    // If the handler changed the state, stopped the clip or switched the animator off, the rest of
    // this step is dropped.
    if (entries_ != entries || speed_ <= 0 || !IsRunning()) return;
  }

  if (goal < clip.length || (!clip.loops && clip.next.empty())) {
    time_ = goal < clip.length ? goal - Tolerance : clip.length;
    return Show();
  }
  if (clip.loops) {
    time_ = 0;
    nextEvent_ = 0;
  } else {
    Play(clip.next);
  }
  // The time past the end carries over: at 0.9 of a clip of length 1, a step of 0.3 leaves 0.2 for
  // what follows. The max covers an end reached only through the tolerance. Here clip is still the
  // finished one, not the state just entered.
  Advance(std::max(0.f, goal - Tolerance - clip.length));
}

void Animator::Raise(size_t index) {
  const AnimationClip::Event& event = Clip().events[index];
  const auto handler = handlers_.find(event.name);
  Guarded([&] {
    // A missing handler is thrown inside Guarded, so it is treated the same way as an error from
    // the handler itself.
    if (handler == handlers_.end() || handler->second.ListenerCount() == 0) {
      throw Error("{}: nothing handles the clip event \"{}\"", event.source, event.name);
    }
    handler->second.Invoke();
  });
}

}  // namespace engine
