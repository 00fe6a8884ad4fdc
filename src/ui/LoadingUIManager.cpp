/*
 * Runs one shared panel in two forms: a lowered spinner with a clear mask for start-up, and a
 * centred one with the mask showing.
 */
#include "ui/LoadingUIManager.h"

#include "ui/TopPanel.h"

LoadingUIManager& LoadingUIManager::Instance() {
  return TopPanel<LoadingUIManager>("UI/Loading", /*isShown=*/false);
}

void LoadingUIManager::SetActive(bool Active, bool IsMain) {
  constexpr Vec2 StartUpSpinnerPosition{0, -400};
  Mask()->SetColor(Color{}.WithAlpha(IsMain ? 0 : 1));
  Loadingg->GetNode()->SetLocalPosition(IsMain ? StartUpSpinnerPosition : Vec2(0));
  UIPanel::SetActive(Active);
}

void LoadingUIManager::ShowFailure(const std::string& what) {
  SetActive(true, /*IsMain=*/false);
  // Only the spinner goes; the panel and its mask stay up behind the message.
  Loadingg->SetActive(false);
  Failure->SetActive(true);
  FailureText->SetText(what);
}
