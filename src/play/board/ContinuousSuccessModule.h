#pragma once

#include "ui/ScreenModule.h"

class ContinuousSuccessView : public UIPanel {
 public:
  ContinuousSuccessView() { CanShowBanner = true; }

  void Close() { UI::Instance().RemoveChild(this); }

  WIDGET(Image, Icon);
  WIDGET(Image, BG);
  WIDGET(Text, Word);
};

// Praises a run of right words; the parameter is its length. It closes when its clip ends.
class ContinuousSuccessModule : public ScreenModule<ContinuousSuccessView> {
 public:
  ContinuousSuccessModule()
      : ScreenModule("UI/ContinuousSuccess", {.openClip = "Praise", .playsOpenSound = false}) {}

 private:
  void OnLoaded() override;
  void OnOpen() override;
};
