#include "ui/Tips.h"

void Tips::showTips(const std::string& msg) {
  // Alpha stops at 1, so the text is fully there well before the fade ends.
  constexpr float showTime = 2;
  constexpr float Step = 0.5f;

  SetActive(true);
  if (!msg.empty()) showMsgText->SetText(msg);
  if (tween) tween->Kill();
  canvasGroup->SetAlpha(0);
  tween = Sequence::Create(this)
              ->Append(Tweens::Fade(canvasGroup, showTime, Step))
              ->AppendInterval(Step)
              ->Append(Tweens::Fade(canvasGroup, 0, Step))
              ->AppendCallback([this] { SetActive(false); });
}
