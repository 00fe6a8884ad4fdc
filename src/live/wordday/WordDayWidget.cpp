/*
 * Opens the word game on a tap and ignores further taps until canClick is set again.
 */
#include "live/wordday/WordDayWidget.h"

#include "live/wordday/WordDayLogic.h"
#include "live/wordday/WordDayModule.h"

void WordDayWidget::OnCreated() {
  btn->OnClick(this, &WordDayWidget::Open);
  if (!WordDayLogic::checkActive()) SetActive(false);
}

void WordDayWidget::OnFrame() { badge->SetActive(!WordDayLogic::IsFinishedToday()); }

void WordDayWidget::Open() {
  if (!std::exchange(canClick, false)) return;
  GetModule<WordDayModule>()->StartModule();
  // The widget may be gone when this action runs, so self is checked first.
  GetModule<WordDayModule>()->SetAction([self = Ref(this)] {
    if (self) self->canClick = true;
  });
}
