#pragma once

#include "core/Prelude.h"

// Keeps a column of copies of an item in the scroll view of its node, and adds one whenever a drag has
// covered a whole number of items.
class SuperLayout : public Script {
 public:
  Ref<Node> parent, item;
  int InitCount = 0;
  float ItemHeight = 0;

 private:
  void OnStart() override;
  void OnDrag(const PointerEvent& drag);
  Ref<Node> TakeSpare();

  WIDGET_AT(ScrollView, Scroll, ".");
  std::vector<Ref<Node>> AllItem;
  // Where the drag began, and the content's size and place then; nothing reads the place.
  Vec2 EnterPos{0};
  Vec2 Size{0};
  Vec2 PlanPos{0};
};
