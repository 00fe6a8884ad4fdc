/*
 * Presents a set's privilege, either as a plain explanation or as the celebration of a set just
 * completed. OnOpen switches the parts for the occasion and fills the view, then starts Present,
 * which keeps the close button dead until its waits are over.
 */
#include "progression/cards/CardGroupEffectUIModule.h"

namespace {

constexpr double OpenSeconds = 0.5;
constexpr double CardsSeconds = 3.8;
constexpr double PrivilegeSeconds = 2.3;

}  // namespace

void CardGroupEffectUIModule::OnOpen() {
  const bool celebrates = DataAs<SetOccasion>() == SetOccasion::JustCompleted;
  View->NewTitle->SetActive(celebrates);
  View->Title->SetActive(!celebrates);
  View->ShowAllCardAni->SetActive(celebrates);
  View->ShowCardListPanel->SetActive(celebrates);
  View->ShowSet(Param);
  View->ThisBtn->OnClick(this, &CardGroupEffectUIModule::Close);
  View->StartRoutine(Present(celebrates));
}

// The button stays dead for 3.8 + 2.3 = 6.1 seconds in a celebration, and for 0.5 in an
// explanation.
Task<> CardGroupEffectUIModule::Present(bool celebrates) {
  View->ThisBtn->SetInteractable(false);
  if (celebrates) {
    // The reveal has just gone, so the dimming must be there from the first frame.
    Ani()->Play("tanchuangdonghua", 1);
    const Ref<Animator> privilege = View->OpenLockCardGroupAni->ani;
    privilege->Play("kapaixianjiedonghua");
    // Speed 0 holds the privilege's animation at its start until the cards have had their time.
    privilege->SetSpeed(0);
    View->ShowAllCardAni->ani->Play("kapaidonghua");
    co_await DOTimer::WaitFor(this, "waitshowgetcard", CardsSeconds);
    privilege->SetSpeed(1);
    co_await DOTimer::WaitFor(this, "waitshowgetcard", PrivilegeSeconds);
  } else {
    co_await WaitSeconds(OpenSeconds);
  }
  View->ThisBtn->SetInteractable(true);
}
