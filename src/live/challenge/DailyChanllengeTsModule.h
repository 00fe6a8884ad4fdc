#pragma once

#include "ui/ScreenModule.h"

class DailyChanllengeTsView : public UIPanel {
 public:
  WIDGET(Node, NewFeaturePanel);
  WIDGET(Node, Title1);
  WIDGET(Button, NewGo);
  WIDGET(Node, DailyChallengePanel);
  WIDGET(Node, Title2);
  WIDGET(Button, ChallengeGo);
  WIDGET(Button, Close);
};

// Introduces the daily challenge, or reminds of it. The parameter is one of the tips of ChallengeRules.h.
class DailyChanllengeTsModule : public ScreenModule<DailyChanllengeTsView> {
 public:
  DailyChanllengeTsModule() : ScreenModule("UI/DCTip", {.playsOpenSound = false}) {}

  // Runs as the closing begins. The flag says whether the tip was left by its close button.
  void SetAction(std::function<void(bool)> action) { closeAction = std::move(action); }

 private:
  void OnOpen() override;
  void Go();
  void Close(bool closedByButton);

  std::function<void(bool)> closeAction;
};
