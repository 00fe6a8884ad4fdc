/*
 * Ties a view to the root and to its own node, and makes its shield on first use, to be switched
 * on and off after that.
 */
#include "ui/UIPanel.h"

#include "ui/UI.h"

bool UIPanel::isInUI() const { return UI::Instance().PanelIsInUI(this); }

Ref<Image> UIPanel::Mask() const {
  const Ref<Node> mask = OwnNode().Child("Mask");
  return mask ? mask->Get<Image>() : nullptr;
}

void UIPanel::SetShielded(bool shielded) {
  if (shielded && !shield_) {
    shield_ = Node::Create("Shield", this);
    shield_->Stretch();
    // Order 19, the last of the panel's 20, keeps the shield over its widgets.
    shield_->SetSortingOffset(UI::OrdersPerPanel - 1);
    shield_->SetHitTest(true);
    shield_->Add<Graphic>()->SetTakesTaps(true);
  }
  if (shield_) shield_->SetActive(shielded);
}
