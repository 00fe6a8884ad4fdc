#pragma once

#include "ui/ScreenModule.h"

// A pop-up inside the word game's own view, shown by activating it.
class WordDayPage : public Script {
 protected:
  // Plays the panel's closing, then hides the page; presses meanwhile do nothing.
  void ClosePage(Animator& panel, const char* clip) {
    if (!std::exchange(canClick, false)) return;
    panel.Play(clip);
    IModule::PlayCloseSound();
    DOTimer::Delay(this, "close", ScreenModuleBase::CloseSeconds, [this] {
      canClick = true;
      SetActive(false);
    });
  }

  bool canClick = true;
};

class WordDayHelp : public WordDayPage {
  void OnEnabled() override {
    canClick = true;
    anim->Play("tanchuangdonghua");
    CloseBtn->OnClick(this, [this] { ClosePage(*anim, "tanchuguanbi"); });
  }

  WIDGET(Button, CloseBtn);
  WIDGET_AT(Animator, anim, ".");
};
