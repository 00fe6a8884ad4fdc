#include "live/race/TicketTip.h"

#include "ui/UI.h"

namespace {

constexpr float ShownSeconds = 5;
constexpr float SecondsAfterTap = 0.1f;

}  // namespace

void TicketTip::Toggle(const NodeRef& button, const char* timerName) {
  button_ = button;
  SetActive(!IsActive());
  HideAfter(timerName, ShownSeconds);
}

// A press on the tip's own button is left to that button, which would otherwise show it again.
void TicketTip::OnFrame() {
  if (!Input::IsAnyInputDown()) return;
  const bool isOnButton = button_ && Input::TouchCount() > 0 && UI::MouseHit(button_);
  if (!isOnButton) HideAfter("z", SecondsAfterTap);
}

void TicketTip::HideAfter(const char* timerName, float seconds) {
  DOTimer::Cancel(ShowTicketMsgTimer);
  ShowTicketMsgTimer = DOTimer::Delay(this, timerName, seconds, [this] { SetActive(false); });
}
