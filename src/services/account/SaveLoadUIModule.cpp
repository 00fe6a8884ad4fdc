/*
 * Offers saving, loading and signing out, and marks which provider is in use.
 */
#include "services/account/SaveLoadUIModule.h"

#include "services/account/AccountLogic.h"
#include "services/account/CloudSaveLogic.h"
#include "ui/LoadingUIManager.h"

namespace {

void Compare(bool isSave) {
  // Detached because a click handler has nobody to await the result; openCloudDataSelectUI shows
  // its own messages.
  WhileLoading([isSave] { return CloudSaveLogic::Instance().openCloudDataSelectUI(isSave); }).Detach();
}

}  // namespace

void SaveLoadUIModule::OnOpen() {
  const SocialType provider = AccountLogic::Instance().GetSocialType();
  View->appleNode->SetActive(provider == SocialType::Apple);
  View->facebookNode->SetActive(provider == SocialType::Facebook);
  View->saveBtn->OnClick(this, [] { Compare(true); });
  View->loadBtn->OnClick(this, [] { Compare(false); });
  View->signOutBtn->OnClick(this, &SaveLoadUIModule::SignOut);
  View->closeBtn->OnClick(this, &SaveLoadUIModule::Close);
}

// Signing out comes first, since the action reopens the flow according to the account's state at
// that moment.
void SaveLoadUIModule::SignOut() {
  AccountLogic::Instance().signOut();
  if (signOutAction) signOutAction();
  Close();
}
