/*
 * Lays out the guide overlay for one step at a time. SetInit returns it to a bare backdrop, after
 * which a step turns on the parts it needs: a bubble, a text box, highlights or the hand. Sizes,
 * positions and overlap marks set by a step last until the next SetInit, so that call has to come
 * first.
 */
#include "progression/tutorial/GuideView.h"

#include "core/AssetRules.h"
#include "engine/view/Meant.h"
#include "ui/UI.h"

namespace {

constexpr Vec2 BoxSize{1010, 415};
constexpr Vec2 ShortBoxSize{1010, 220};
// Of the box's lower edge.
constexpr Vec2 BoxHome{0, -445};

// The part must carry a MeantOverlap script, as its flag is set without a check.
void Mark(const NodeRef& part, bool meant) { part->Get<MeantOverlap>()->SetEnabled(meant); }

}  // namespace

void GuideView::SetInit() {
  for (const NodeRef& node : std::initializer_list<NodeRef>{
           Level1GuidePalen, Level2GuidePanel, Level2Point, Tsquan, ChoosePoint, GuideTsPael,
           GuideChooseItemPanel, LightParent, Hand, GotitBtn, GuideMask1}) {
    node->SetActive(false);
  }
  // Every layout starts from an upright pointer.
  Level2Point->SetRotation(0);
  Mask()->SetActive(true);
  // Back to the place noted in OnBound, since a step may have moved the bubble.
  GuideChooseItemPanel->SetLocalPosition(bubbleHome_);
  GuideCommendPanel->SetSize(BoxSize);
  GuideCommendPanel->SetLocalPosition(BoxHome);
  ClearMarks();
}

void GuideView::RestOverScreen() {
  Mark(GuideChooseItemPanel, true);
  Mark(GuideCommendPanel, true);
}

void GuideView::RestOverScreen(const NodeRef& pointer) {
  RestOverScreen();
  // Pass ChoosePoint or Level2Point: these are the pointers whose marks ClearMarks takes off
  // again.
  Mark(pointer, true);
}

void GuideView::ClearMarks() {
  for (const NodeRef& part : {NodeRef(GuideChooseItemPanel), NodeRef(GuideCommendPanel), NodeRef(ChoosePoint),
                              NodeRef(Level2Point)}) {
    Mark(part, false);
  }
}

void GuideView::ShowBubble(const std::string& text) {
  Level1GuidePalen->SetActive(true);
  GuideChooseItemPanel->SetActive(true);
  GuideChooseItemTs->SetText(text);
}

void GuideView::ShowBox(const std::string& text) {
  Level2GuidePanel->SetActive(true);
  GotitBtn->SetActive(true);
  GuideCommendTS->SetText(text);
}

void GuideView::ShowShortBox(const std::string& text) {
  ShowBox(text);
  // ShowBox has just turned this button on, so hiding it must come after that call.
  GotitBtn->SetActive(false);
  GuideCommendPanel->SetSize(ShortBoxSize);
}

// Counts from the home position, not the current one, so repeated calls do not add up: 100 puts
// the lower edge at -345 each time.
void GuideView::MoveBox(float by) { GuideCommendPanel->SetLocalPosition(BoxHome + Vec2(0, by)); }

std::vector<Ref<Button>> GuideView::ShowSpots(const std::vector<NodeRef>& cells, float scale) {
  LightParent->SetActive(true);
  const auto spots =
      GameLogic::AddChildrenInLayoutGroup<Button>(LightParent, Light, static_cast<int>(cells.size()));
  for (size_t i = 0; i < cells.size(); ++i) {
    // Spot i lies on cell i, so a caller can match a tapped spot to its cell by index.
    spots[i]->GetNode()->SetCanvasPosition(UI::GetTransformInUiPosition(cells[i]));
    spots[i]->GetNode()->SetScale(scale);
  }
  return spots;
}

void GuideView::PointHandAt(const NodeRef& target) {
  Hand->SetActive(true);
  // Placed once; for a target that is still moving the call has to be repeated.
  Hand->SetCanvasPosition(UI::GetTransformInUiPosition(target));
}
