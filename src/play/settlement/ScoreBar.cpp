/*
 * Draws an event's progress bar and its short glow, placing the bright end from the fill amount
 * that the image reports.
 */
#include "play/settlement/ScoreBar.h"

void ScoreBar::SetFill(float score, int target) const {
  // A target of 0 counts as 1, so the division stays defined; 3 of 12 fills a quarter.
  fill->SetFillAmount(score / std::max(target, 1));
  endLight->GetNode()->SetLocalPosition({fill->FillAmount() * fill->GetNode()->Size().x, 0});
}

void ScoreBar::HideLights() const {
  light->SetActive(false);
  endLight->SetActive(false);
}

Wait ScoreBar::Run(const Object* owner, Ease ease, std::function<void(float)> step) const {
  constexpr float Seconds = 0.5f;
  endLight->SetActive(true);
  light->SetActive(true);
  light->SetAlpha(0);
  Tweens::FadeTint(light, 1, Seconds / 2)->SetLoops(2, /*yoyo=*/true);
  // The callback holds a copy, as the bar may be a temporary, like the one RaceBar() returns.
  return Tweens::Value(owner, 0, 1, Seconds, std::move(step))
      ->SetEase(ease)
      ->OnComplete([bar = *this] { bar.HideLights(); })
      ->Finished();
}
