/*
 * Records the player's answer and, after a yes, puts the system's question.
 */
#include "services/consent/AllowTrackingUIModule.h"

#include "data/save/PlayerData.h"
#include "services/consent/IOS14ATT.h"

namespace {

void RememberAnswer(bool hasAccepted) {
  PlayerData::Get().HasSetTracking = hasAccepted;
  PlayerData::Get().Save();
}

}  // namespace

void AllowTrackingUIModule::OnOpen() {
  View->ShowRewards();
  View->okBtn->OnClick(this, &AllowTrackingUIModule::Accept);
  View->closeBtn->OnClick(this, &AllowTrackingUIModule::Decline);
}

Task<> AllowTrackingUIModule::Accept() {
  RememberAnswer(true);
  // The shield blocks further presses while the system's question is pending.
  View->SetShielded(true);
  co_await IOS14ATT::RequestTrackingAuthorizationByNotification();
  View->SetShielded(false);
  // Still undecided, so the screen stays open. A refusal counts as an answer and goes on to
  // okAction just as a grant does.
  if (IOS14ATT::GetNeedIOS14ATT()) co_return;
  RunOnce(okAction);
  Close();
}

void AllowTrackingUIModule::Decline() {
  RememberAnswer(false);
  RunOnce(closeAction);
  Close();
}
