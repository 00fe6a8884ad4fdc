/*
 * Shows one of two tips in the same panel, chosen by the parameter: the reminder, or otherwise the
 * introduction. OnOpen records the showing and binds the buttons, Go starts today's challenge, and
 * both ways out end in Close, which reports how the tip was left.
 */
#include "live/challenge/DailyChanllengeTsModule.h"

#include "core/DateTimeUtil.h"
#include "live/challenge/ChallengeRules.h"
#include "live/challenge/DCData.h"
#include "track/LiveEvents.h"

void DailyChanllengeTsModule::OnOpen() {
  const bool isReminder = Param == GameLogic::ChallengeReminderTip;
  View->NewFeaturePanel->SetActive(!isReminder);
  View->Title1->SetActive(!isReminder);
  View->DailyChallengePanel->SetActive(isReminder);
  View->Title2->SetActive(isReminder);
  View->Close->SetActive(isReminder);

  if (isReminder) {
    DCRemindOpenTrackEvent{}.Trigger();
    DCData::Get().LastPlayDate = DateTimeUtil::Now().DateKey();
  } else {
    DCNewFeatureOpenTrackEvent{}.Trigger();
    DCData::Get().IsNewFeatureShowed = true;
  }
  // Saved on showing, not on a tap, so the tip counts as seen even if the player leaves without
  // playing.
  DCData::Get().Save();

  View->NewGo->OnClick(this, &DailyChanllengeTsModule::Go);
  View->ChallengeGo->OnClick(this, &DailyChanllengeTsModule::Go);
  View->Close->OnClick(this, [this] { Close(/*closedByButton=*/true); });
}

void DailyChanllengeTsModule::Go() {
  if (Param == GameLogic::ChallengeReminderTip) {
    DCRemindClickTrackEvent{}.Trigger();
  } else {
    DCNewFeatureClickTrackEvent{}.Trigger();
  }
  GameLogic::EnterCopy(DateTimeUtil::Now().Date());
  Close(/*closedByButton=*/false);
}

void DailyChanllengeTsModule::Close(bool closedByButton) {
  ScreenModule::Close();
  // The action is taken out before it runs, so one set action cannot run twice.
  if (const auto action = std::exchange(closeAction, nullptr)) action(closedByButton);
}
