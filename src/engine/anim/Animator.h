#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Signal.h"
#include "engine/scene/Node.h"

namespace engine {

struct AnimationClip;

// Plays the clips of its node, one at a time. What a clip has changed returns to rest when another begins.
class Animator : public Component {
 public:
  // Replaces an earlier clip of the same name.
  void AddClip(std::shared_ptr<const AnimationClip> clip);
  bool HasState(std::string_view state) const;
  // Whether one of its clips raises the event.
  bool RaisesEvent(std::string_view event) const;

  // Always restarts. On an inactive node it only checks the name: activation starts the default state.
  void Play(std::string_view state, float normalisedTime = 0);
  std::string_view State() const;
  float Length() const;
  bool IsPlaying() const;

  float Speed() const { return speed_; }
  // At 0 the clip and its events wait, also when an event sets it.
  void SetSpeed(float speed) { speed_ = speed; }

  // Replaces an earlier handler. A clip's event that has no handler is an error.
  template <class Receiver, class Callback>
  void OnEvent(const std::string& name, Receiver* receiver, Callback callback) {
    handlers_[name].RemoveAllListeners();
    handlers_[name].AddListener(receiver, callback);
  }

 private:
  struct Binding {
    Ref<Node> target;
    Color rest;
  };
  struct BoundClip {
    std::shared_ptr<const AnimationClip> clip;
    // One for each track.
    std::vector<Binding> bindings;
  };
  static constexpr int NoState = -1;

  void OnCloned(const CloneMap& map) override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnFrame() override;

  int IndexOf(std::string_view state) const;
  const AnimationClip& Clip() const { return *clips_[state_].clip; }
  void Enter(int state, float time);
  void Leave();
  void Show();
  void Advance(float seconds);
  void Raise(size_t event);

  std::vector<BoundClip> clips_;
  std::map<std::string, Signal<>, std::less<>> handlers_;
  int state_ = NoState;
  float time_ = 0;
  size_t nextEvent_ = 0;
  // Counts the states entered, so that a handler's Play is noticed.
  int entries_ = 0;
  float speed_ = 1;
  bool mustRestart_ = true;
};

}  // namespace engine
