/*
 * Lets the player pick a provider, with Apple's button hidden where it is not supported.
 */
#include "services/account/SignInUIModule.h"

#include "services/account/AccountLogic.h"

void SignInUIModule::OnOpen() {
  View->appleBtn->SetActive(AccountLogic::Instance().checkAppleSupported());
  View->appleBtn->OnClick(this, [this] { SignIn(SocialType::Apple); });
  View->facebookBtn->OnClick(this, [this] { SignIn(SocialType::Facebook); });
  View->closeBtn->OnClick(this, &SignInUIModule::Close);
}

void SignInUIModule::SignIn(SocialType type) {
  // Detached, so the sign-in goes on after this screen has closed.
  AccountLogic::Instance().doSignIn(type).Detach();
  Close();
}
