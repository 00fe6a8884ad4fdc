#pragma once

#include "ui/ScreenModule.h"

class ShowCardGroupEffectView : public UIPanel {
 public:
  WIDGET(Node, ComboSavePanel);
};

// The banner that tells of a privilege at work. The parameter says which.
class ShowCardGroupEffectModule : public ScreenModule<ShowCardGroupEffectView> {
 public:
  static constexpr int ComboSaved = 1;

  ShowCardGroupEffectModule()
      : ScreenModule("UI/ShowCardGroupEffect", {.openClip = "", .playsOpenSound = false, .layer = UI::TOP}) {}

 private:
  static constexpr float ShownSeconds = 3;

  void OnOpen() override {
    // Off first, which restarts its clip.
    View->ComboSavePanel->SetActive(false);
    View->ComboSavePanel->SetActive(Param == ComboSaved);
    DOTimer::Cancel(timer_);
    timer_ =
        DOTimer::Delay(this, "waitclose", Param == ComboSaved ? ShownSeconds : 0, [this] { CloseAtOnce(); });
  }

  Ref<DOTimer> timer_;
};
