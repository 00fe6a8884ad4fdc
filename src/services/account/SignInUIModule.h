#pragma once

#include "services/account/SocialType.h"
#include "ui/ScreenModule.h"

class SignInUI : public UIPanel {
 public:
  WIDGET(Button, appleBtn);
  WIDGET(Button, facebookBtn);
  WIDGET(Button, closeBtn);
};

// Starts a sign-in and closes; the provider's answer goes to AccountLogic.
class SignInUIModule : public ScreenModule<SignInUI> {
 public:
  SignInUIModule() : ScreenModule("UI/SignInUI", {.playsOpenSound = false}) {}

  void setCanClick(bool canClick) { View->SetShielded(!canClick); }

 private:
  void OnOpen() override;
  void SignIn(SocialType type);
};
