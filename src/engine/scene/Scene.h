#pragma once

#include <vector>

#include "engine/base/Signal.h"
#include "engine/scene/Node.h"

namespace engine {

// The one tree of nodes and the frame loop that drives it. A host (the window, the driver, a test) calls
// RunFrame, and draws afterwards.
class Scene {
 public:
  static Scene& Instance();

  // The size of the canvas; its children are the root objects.
  Ref<Node> Root() const { return root_.get(); }

  // Calls `build` now to make the first objects, and again after every reload.
  void Load(Action build);
  // At the end of the frame: stops every task and tween, destroys the root objects that do not survive a
  // reload, and builds the scene again.
  void Reload() { mustReload_ = true; }
  // Stops and destroys everything, now.
  void Clear();

  // Input, fixed steps, frame hooks, tasks, tweens, layout, end-of-frame tasks, destruction.
  // Never throws: see Faults.
  void RunFrame(double realSeconds);

  void SetPaused(bool paused);
  bool IsPaused() const { return isPaused_; }
  void SetFocused(bool focused);
  // Tells every component that the program is ending.
  void Quit();

  // First in each frame, once the clocks have moved; input is dispatched here.
  Signal<> FrameBegan;
  // Last in each frame.
  Signal<> FrameEnded;
  // Between the old scene and the new, for whatever outlives both.
  Signal<> Unloaded;

 private:
  friend class Component;
  friend class Node;

  Scene();

  void Enlist(Component& component);
  void Dismiss(Component& component);
  void CloseGaps();
  void StartNewcomers();
  void Tick(void (Component::*hook)());
  template <class Call>
  void Broadcast(Call call);
  void DestroyDoomed();
  void Unload(bool spareSurvivors);

  std::unique_ptr<Node> root_;
  // In the order they were enabled; a gap is left where one stopped during the frame.
  std::vector<Component*> running_;
  std::vector<Ref<Node>> doomedNodes_;
  std::vector<Ref<Component>> doomedComponents_;
  Action build_;
  bool hasNewcomers_ = false;
  bool hasGaps_ = false;
  bool mustReload_ = false;
  bool isPaused_ = false;
};

}  // namespace engine
