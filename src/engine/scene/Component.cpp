/*
 * Turns changes of a component's switches into hook calls by comparing, in one place, whether it
 * should run with whether it holds a slot in the scene's list.
 */
#include "engine/scene/Component.h"

#include "engine/base/Error.h"
#include "engine/scene/Scene.h"

namespace engine {

Ref<Node> Component::GetNode() const { return node_; }
Ref<Node> Component::Parent() const { return node_->Parent(); }
void Component::SetActive(bool active) { node_->SetActive(active); }
bool Component::IsActive() const { return node_->IsActive(); }
AnyTask Component::StartRoutine(AnyTask routine) { return node_->StartRoutine(std::move(routine)); }

void Component::SetEnabled(bool enabled) {
  isEnabled_ = enabled;
  Settle();
}

void Component::Remove() { Scene::Instance().doomedComponents_.emplace_back(this); }

void Component::Settle() {
  if (!node_) return;
  if (!isCreated_ && !isRetired_ && node_->IsActiveInTree()) {
    isCreated_ = true;
    Guarded([this] { OnCreated(); });
  }

  // Read after OnCreated, which may itself have switched the component or its node off.
  const bool shouldRun = isEnabled_ && !isRetired_ && node_->IsActiveInTree();
  if (shouldRun == IsRunning()) return;
  if (shouldRun) {
    Scene::Instance().Enlist(*this);
    Guarded([this] { OnEnabled(); });
  } else {
    Scene::Instance().Dismiss(*this);
    Guarded([this] { OnDisabled(); });
  }
}

void Component::Retire() {
  // Set before settling, so that a running component gets OnDisabled ahead of OnDestroyed; one
  // that was never created gets neither.
  if (std::exchange(isRetired_, true)) return;
  Settle();
  if (isCreated_) Guarded([this] { OnDestroyed(); });
}

}  // namespace engine
