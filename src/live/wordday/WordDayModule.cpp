/*
 * Runs the word screen: it connects the buttons and the real keyboard to the panel, shows the help
 * and statistics pages, and asks for an interstitial after closing. When the panel reports the end
 * of a game, a timer opens the statistics page after the delay it names.
 */
#include "live/wordday/WordDayModule.h"

#include "live/wordday/WordDayLogic.h"
#include "shop/ads/AdLogic.h"

void WordDayModule::OnOpen() {
  View->help->SetActive(false);
  View->statistics->SetActive(false);
  if (WordDayLogic::Instance().openNewPlayerHelp()) showHelpView();
  View->backBtn->OnClick(this, &WordDayModule::closeUI);
  View->helpBtn->OnClick(this, &WordDayModule::showHelpView);
  View->statisticsBtn->OnClick(this, &WordDayModule::showStatisticsView);
  Input::KeyPressed().Subscribe(this, &WordDayModule::OnKeyPressed);
  // This comes before startWordDay, because restoring a finished board already raises the signal
  // during that call.
  View->wordDayPanel->gameOverActionDelay.Subscribe(this, &WordDayModule::gameOverDelay);
  View->wordDayPanel->startWordDay();
}

void WordDayModule::OnClosing() {
  DOTimer::Cancel(timer);
  View->wordDayPanel->killSequence();
  Input::KeyPressed().RemoveListenersOf(this);
}

void WordDayModule::OnClosed() { AdLogic::Instance().ShowInterstitial().Detach(); }

void WordDayModule::showHelpView() {
  PlayOpenSound();
  View->help->SetActive(true);
}

void WordDayModule::showStatisticsView() {
  // If the player opens the page by hand, the pending timer must not open it a second time.
  DOTimer::Cancel(timer);
  PlayOpenSound();
  View->statistics->SetActive(true);
}

void WordDayModule::gameOverDelay(float delay) {
  timer = DOTimer::Delay(this, "delayShowStatistics", delay, [this] { showStatisticsView(); });
}

// The screen says "Press Enter", so a real keyboard works like the drawn one.
void WordDayModule::OnKeyPressed(const std::string& key) {
  if (UI::Instance().GetTopUI() != View || View->help->IsActive() || View->statistics->IsActive()) return;
  if (key == "Return") View->wordDayPanel->onKeyClick("submit");
  if (key == "Backspace") View->wordDayPanel->onKeyClick("back");
  // The size test is needed because "Backspace" also sorts between "A" and "Z". The panel's labels
  // are in lower case.
  if (key.size() == 1 && key >= "A" && key <= "Z") View->wordDayPanel->onKeyClick(Strings::Lower(key));
}
