/*
 * Fills in and runs either of the two deletion questions, with Param choosing the text.
 */
#include "services/account/DeleteSaveConfirmModule.h"

#include "services/account/AccountLogic.h"

namespace {

// In both texts "v1" is a placeholder that OnOpen replaces with the provider's name, as in
// "connected with Apple?".
constexpr char step1Desc[] = "Are you sure you want to continue to delete the account connected with v1?";
constexpr char step2Desc[] =
    "After you clear your account, your game progress, recharge content and account information on the "
    "server will be cleared! Are you sure you want to continue to delete the account connected with v1?";

}  // namespace

void DeleteSaveConfirmModule::OnOpen() {
  const std::string_view provider = NameOf(AccountLogic::Instance().GetSocialType());
  View->desc->SetText(Strings::Replace(Param == Question ? step1Desc : step2Desc, "v1", provider));
  View->okBtn->OnClick(this, &DeleteSaveConfirmModule::onOkBtnClick);
  View->closeBtn->OnClick(this, &DeleteSaveConfirmModule::onCloseBtnClick);
  View->closeBtn2->OnClick(this, &DeleteSaveConfirmModule::onCloseBtnClick);
}

// The action runs before Close, so after the first question the second screen opens while this one
// is still up.
void DeleteSaveConfirmModule::onOkBtnClick() {
  if (okAction) okAction();
  Close();
}
