/*
 * Drives the program frame by frame and keeps the list of running components that the hooks are
 * called from. In a frame, fixed steps come first, then frame hooks, due tasks and tweens, then
 * layout, and only then the destruction and the reload that the frame asked for. Components enter
 * and leave the list through Enlist and Dismiss, which may happen in the middle of a walk; the
 * list therefore keeps its gaps until the frame ends.
 */
#include "engine/scene/Scene.h"

#include "engine/anim/Tween.h"
#include "engine/base/Clock.h"
#include "engine/base/Error.h"
#include "engine/system/Files.h"

namespace engine {

// Never destroyed: hooks must not run while the process's statics are being torn down.
Scene& Scene::Instance() {
  static Scene& scene = *new Scene;
  return scene;
}

Scene::Scene() : root_(new Node("Scene")) {
  root_->sizeDelta_ = CanvasSize;
  // Set by hand: the root has no parent to take it from, and a node can be active only if its
  // parent is.
  root_->isActiveInTree_ = true;
  root_->hasHitTest_ = true;
}

void Scene::Load(Action build) {
  build_ = std::move(build);
  Guarded(build_);
}

void Scene::Clear() {
  Unload(false);
  build_ = nullptr;
}

void Scene::RunFrame(double realSeconds) {
  Clock::BeginFrame(realSeconds);
  Guarded([this] { FrameBegan.Invoke(); });
  while (Clock::NextFixedStep()) {
    Tick(&Component::OnFixedStep);
    TaskState::ResumeDue(TaskPhase::FixedStep);
  }
  Tick(&Component::OnFrame);
  TaskState::ResumeDue(TaskPhase::Frame);
  Tween::AdvanceAll(Clock::Delta());
  // Catches components switched on by the frame's hooks, tasks or tweens, so that OnStart comes
  // before their first layout.
  StartNewcomers();
  root_->RebuildLayout();
  TaskState::ResumeDue(TaskPhase::EndOfFrame);
  DestroyDoomed();
  Guarded(&Files::DoDeferred);

  if (mustReload_) {
    Unload(true);
    if (build_) Guarded(build_);
  }
  Guarded([this] { FrameEnded.Invoke(); });
  CloseGaps();
}

void Scene::Enlist(Component& component) {
  component.slot_ = running_.size();
  running_.push_back(&component);
  hasNewcomers_ |= !component.isStarted_;
}

void Scene::Dismiss(Component& component) {
  // The entry is blanked, not erased, so that the index of a walk in progress and the slots of
  // other components still hold.
  running_[std::exchange(component.slot_, Component::NoSlot)] = nullptr;
  hasGaps_ = true;
}

void Scene::CloseGaps() {
  if (!std::exchange(hasGaps_, false)) return;
  std::erase(running_, nullptr);
  for (size_t i = 0; i < running_.size(); ++i) running_[i]->slot_ = i;
}

void Scene::StartNewcomers() {
  if (!std::exchange(hasNewcomers_, false)) return;
  // The size is read anew each time, so that a component enlisted by OnStart is started in the
  // same pass.
  for (size_t i = 0; i < running_.size(); ++i) {
    Component* component = running_[i];
    if (component && !std::exchange(component->isStarted_, true)) Guarded([&] { component->OnStart(); });
  }
}

// A component enabled by one of these hooks waits for the next round.
void Scene::Tick(void (Component::*hook)()) {
  StartNewcomers();
  for (size_t i = 0, count = running_.size(); i < count; ++i) {
    if (Component* component = running_[i]) Guarded([&] { (component->*hook)(); });
  }
}

template <class Call>
void Scene::Broadcast(Call call) {
  for (const Ref<Component>& component : std::vector<Ref<Component>>(running_.begin(), running_.end())) {
    if (component && component->IsRunning()) Guarded([&] { call(*component); });
  }
}

void Scene::SetPaused(bool paused) {
  if (std::exchange(isPaused_, paused) == paused) return;
  Broadcast([paused](Component& component) { component.OnPause(paused); });
  // No frame runs while the window is away.
  Guarded(&Files::DoDeferred);
}

void Scene::SetFocused(bool focused) {
  Broadcast([focused](Component& component) { component.OnFocus(focused); });
  Guarded(&Files::DoDeferred);
}

void Scene::Quit() {
  Broadcast([](Component& component) { component.OnQuit(); });
  Guarded(&Files::DoDeferred);
}

void Scene::DestroyDoomed() {
  // Hooks run here may doom more, so the queues are emptied until none is left; each batch is
  // moved out first, which lets hooks add to the queue.
  while (!doomedComponents_.empty() || !doomedNodes_.empty()) {
    for (const Ref<Component>& component : std::exchange(doomedComponents_, {})) {
      if (!component) continue;
      component->Retire();
      std::erase_if(component->node_->components_, [&](const auto& own) { return component == own.get(); });
    }
    for (const Ref<Node>& node : std::exchange(doomedNodes_, {})) {
      if (node) node->DestroyNow();
    }
  }
}

void Scene::Unload(bool spareSurvivors) {
  for (const Ref<Node>& node : root_->Children()) {
    if (!spareSurvivors || !node->survivesReload_) node->Destroy();
  }
  DestroyDoomed();
  TaskState::StopAll();
  Tween::KillAll();
  mustReload_ = false;
  Guarded([this] { Unloaded.Invoke(); });
}

}  // namespace engine
