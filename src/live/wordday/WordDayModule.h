/*
 * Declares the word screen: a view that binds the board, the two pop-up pages and the buttons, and
 * the module that drives them.
 */
#pragma once

#include "live/wordday/WordDayPanel.h"
#include "live/wordday/WordDayStatisticsUI.h"
#include "ui/ScreenModule.h"

class WordDayView : public UIPanel {
 public:
  WIDGET(Button, backBtn);
  WIDGET(Button, helpBtn);
  WIDGET(Button, statisticsBtn);
  WIDGET(WordDayPanel, wordDayPanel);
  WIDGET(WordDayStatisticsUI, statistics);
  WIDGET(WordDayHelp, help);
};

// The word of the day: one hidden word, six guesses.
class WordDayModule : public ScreenModule<WordDayView> {
 public:
  WordDayModule() : ScreenModule("UI/WordDay/WordDayUI", {.playsOpenSound = false}) {}

 private:
  void OnOpen() override;
  void OnClosing() override;
  void OnClosed() override;

  void closeUI() { Close(); }
  void showHelpView();
  void showStatisticsView();
  void gameOverDelay(float delay);
  void OnKeyPressed(const std::string& key);

  // The pending opening of the statistics page, kept so that closing the screen or opening the
  // page by hand can cancel it.
  Ref<DOTimer> timer;
};
