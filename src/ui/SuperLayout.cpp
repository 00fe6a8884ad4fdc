/*
 * Lays out copies of an item at start, then resizes the scroll content with a drag and places a
 * further copy at its end. OnStart makes the copies and adds the listeners; the values stored as a
 * drag begins are the base for its later moves.
 */
#include "ui/SuperLayout.h"

void SuperLayout::OnStart() {
  for (int k = 0; k < 2 * InitCount; ++k) {
    const Ref<Node> copy = AllItem.emplace_back(item->Clone(parent));
    copy->SetLocalPosition({0, -ItemHeight * (k + 0.5f)});
    // InitCount 4 makes 8 copies and shows the first 6; the other 2 are spares.
    copy->SetActive(k < InitCount + InitCount / 2);
  }
  const Ref<PointerArea> area = OwnNode().GetOrAdd<PointerArea>();
  area->DragBegan.AddListener(this, [this](const PointerEvent& drag) {
    EnterPos = drag.position;
    Size = Scroll->Content()->Size();
    PlanPos = Scroll->Content()->LocalPosition();
  });
  area->Dragged.AddListener(this, &SuperLayout::OnDrag);
  area->DragEnded.AddListener(this, [this](const PointerEvent&) { EnterPos = Size = PlanPos = Vec2(0); });
}

void SuperLayout::OnDrag(const PointerEvent& drag) {
  const float dy = drag.position.y - EnterPos.y;
  Scroll->Content()->SetSize(Size + Vec2(0, dy));
  if (std::fmod(dy, ItemHeight) != 0 || AllItem.empty()) return;

  const auto height = [](const Ref<Node>& copy) { return copy->WorldPosition().y; };
  const Ref<Node> end =
      dy < 0 ? std::ranges::min(AllItem, {}, height) : std::ranges::max(AllItem, {}, height);
  TakeSpare()->SetLocalPosition(end->WorldPosition() + Vec2(0, end->Size().y * (dy < 0 ? -0.5f : 0.5f)));
}

// Shows all copies and returns the last that was hidden; once none is, it clones the item.
Ref<Node> SuperLayout::TakeSpare() {
  Ref<Node> spare;
  for (const Ref<Node>& copy : AllItem) {
    if (!copy->IsActive()) spare = copy;
    copy->SetActive(true);
  }
  return spare ? spare : item->Clone(parent);
}
