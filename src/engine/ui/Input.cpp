#include "engine/ui/Input.h"

#include <algorithm>

#include "engine/base/Error.h"
#include "engine/gfx/DrawOrder.h"
#include "engine/scene/Scene.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/ToolInput.h"

namespace engine {
namespace {

constexpr float DragThreshold = 24;

using Handlers = std::vector<Ref<PointerHandler>>;
using Hook = void (PointerHandler::*)(const PointerEvent&);

Handlers HandlersAt(Vec2 point, bool (PointerHandler::*takes)() const) {
  Handlers handlers;
  for (Ref<Node> node = NodeRef(DrawOrder::HitTest(point)); node && handlers.empty(); node = node->Parent()) {
    for (const auto& component : node->OwnedComponents()) {
      auto* handler = dynamic_cast<PointerHandler*>(component.get());
      if (handler && handler->IsRunning() && (handler->*takes)()) handlers.emplace_back(handler);
    }
  }
  return handlers;
}

class Dispatcher : public Object {
 public:
  static Dispatcher& Instance() {
    static Dispatcher& dispatcher = *new Dispatcher;
    return dispatcher;
  }

  void Press(Vec2 point) {
    Cancel();
    event = {point, point};
    isDown = isAnyInputDown = true;
    pressed_ = PointerHandler::PressTargetAt(point);
    dragged_ = HandlersAt(point, &PointerHandler::TakesDrags);
    Send({pressed_}, &PointerHandler::OnPress);
  }

  void Move(Vec2 point) {
    event.delta = point - event.position;
    event.position = point;
    if (!isDown || dragged_.empty()) return;
    if (!isDragging_) {
      if (glm::distance(point, event.pressPosition) < DragThreshold) return;
      isDragging_ = true;
      Send({std::exchange(pressed_, nullptr)}, &PointerHandler::OnRelease);
      Send(dragged_, &PointerHandler::OnDragBegin);
    }
    Send(dragged_, &PointerHandler::OnDrag);
  }

  void Release(Vec2 point) {
    Move(point);
    isPointerUp = true;
    const Ref<PointerHandler> pressed = pressed_;
    Cancel();
    if (pressed && pressed == PointerHandler::PressTargetAt(point)) Send({pressed}, &PointerHandler::OnTap);
  }

  void Cancel() {
    isDown = false;
    Send({std::exchange(pressed_, nullptr)}, &PointerHandler::OnRelease);
    if (std::exchange(isDragging_, false)) Send(dragged_, &PointerHandler::OnDragEnd);
  }

  std::vector<Action> queue;
  std::vector<std::string> keysDown, keysUp;
  std::vector<int> fingersDown;
  PointerEvent event;
  float wheel = 0;
  bool isDown = false;
  bool isAnyInputDown = false;
  bool isPointerUp = false;

 private:
  Dispatcher() { Scene::Instance().FrameBegan.AddListener(this, &Dispatcher::Dispatch); }

  void Dispatch() {
    keysDown.clear();
    keysUp.clear();
    fingersDown.clear();
    isPointerUp = false;
    wheel = 0;
    isAnyInputDown = false;
    for (const Action& step : std::exchange(queue, {})) Guarded(step);
  }

  void Send(const Handlers& handlers, Hook hook) const {
    for (const Ref<PointerHandler>& handler : handlers) {
      if (handler) Guarded([&] { std::invoke(hook, *handler, event); });
    }
  }

  Ref<PointerHandler> pressed_;
  Handlers dragged_;
  bool isDragging_ = false;
};

Dispatcher& State() { return Dispatcher::Instance(); }
void Enqueue(Action step) { State().queue.push_back(std::move(step)); }

}  // namespace

Ref<PointerHandler> PointerHandler::PressTargetAt(Vec2 point) {
  const Handlers handlers = HandlersAt(point, &PointerHandler::TakesPresses);
  // The faint control still keeps the tap from what lies behind it.
  if (handlers.empty() || DrawOrder::AlphaOf(handlers.front()->OwnNode()) < FaintestAnswering) return nullptr;
  return handlers.front();
}

void Input::FeedPointerDown(Vec2 point) {
  Enqueue([point] { State().Press(point); });
}

void Input::FeedPointerMove(Vec2 point) {
  Enqueue([point] { State().Move(point); });
}

void Input::FeedPointerUp(Vec2 point) {
  Enqueue([point] { State().Release(point); });
}

void Input::FeedPointerCancel() {
  Enqueue([] { State().Cancel(); });
}

void Input::FeedWheel(Vec2 point, float notches) {
  Enqueue([point, notches] {
    State().wheel += notches;
    for (const auto& handler : HandlersAt(point, &PointerHandler::TakesDrags)) handler->OnWheel(notches);
  });
}

void Input::FeedKey(std::string name) {
  Enqueue([name = std::move(name)] {
    State().keysDown.push_back(name);
    State().isAnyInputDown = true;
    KeyPressed().Invoke(name);
  });
}

void Input::FeedText(std::string utf8) {
  Enqueue([utf8 = std::move(utf8)] { TextTyped().Invoke(utf8); });
}

void Input::FeedKeyUp(std::string name) {
  Enqueue([name = std::move(name)] { State().keysUp.push_back(name); });
}

void Input::FeedFingerDown(int fingers) {
  Enqueue([fingers] { State().fingersDown.push_back(fingers); });
}

bool Input::IsKeyUp(std::string_view name) { return std::ranges::count(State().keysUp, name) > 0; }
bool Input::IsPointerUp() { return State().isPointerUp; }
bool Input::IsFingerDown(int fingers) { return std::ranges::count(State().fingersDown, fingers) > 0; }
bool Input::IsKeyDown(std::string_view name) { return std::ranges::count(State().keysDown, name) > 0; }
bool Input::IsAnyInputDown() { return State().isAnyInputDown; }
float Input::Wheel() { return State().wheel; }
int Input::TouchCount() { return State().isDown ? 1 : 0; }
Vec2 Input::PointerPosition() { return State().event.position; }

Signal<const std::string&>& Input::KeyPressed() {
  static Signal<const std::string&> signal;
  return signal;
}

Signal<const std::string&>& Input::TextTyped() {
  static Signal<const std::string&> signal;
  return signal;
}

}  // namespace engine
