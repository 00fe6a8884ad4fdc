#pragma once

#include "ui/ScreenModule.h"

// A pop-up inside the word game's own view, shown by activating it.
class WordDayPage : public Script {
 protected:
  explicit WordDayPage(const char* closeClip) : closeClip_(closeClip) {}

  void OnEnabled() override {
    canClick = true;
    anim->Play("tanchuangdonghua");
    CloseBtn->OnClick(this, [this] { StartRoutine(Close()); });
  }

 private:
  Task<> Close() {
    if (!std::exchange(canClick, false)) co_return;
    anim->Play(closeClip_);
    IModule::PlayCloseSound();
    co_await WaitSeconds(ScreenModuleBase::CloseSeconds);
    SetActive(false);
  }

  WIDGET(Button, CloseBtn);
  WIDGET_AT(Animator, anim, ".");
  const char* closeClip_;
  bool canClick = true;
};

class WordDayHelp : public WordDayPage {
 public:
  WordDayHelp() : WordDayPage("tanchuguanbi") {}
};
