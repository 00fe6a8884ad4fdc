/*
 * Declares a plain notice, opened in place of the deletion question when no account is signed in.
 */
#pragma once

#include "ui/ScreenModule.h"

class NoSignInUI : public UIPanel {
 public:
  WIDGET(Button, okBtn);
  WIDGET(Button, closeBtn);
};

// Tells the player that deleting an account needs a sign-in.
class NoSignInModule : public ScreenModule<NoSignInUI> {
 public:
  NoSignInModule()
      : ScreenModule("UI/NoSignInUI", {.openClip = "Open", .closeClip = "Close", .playsOpenSound = false}) {}

 private:
  // Both buttons do the same: they close the notice and change nothing else.
  void OnOpen() override {
    View->okBtn->OnClick(this, &NoSignInModule::onCloseBtnClick);
    View->closeBtn->OnClick(this, &NoSignInModule::onCloseBtnClick);
  }
  void onCloseBtnClick() { Close(); }
};
