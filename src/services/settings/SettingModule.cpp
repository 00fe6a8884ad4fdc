/*
 * Loads the saved switch positions and binds the pop-up's buttons, with mail and restore going to
 * the functions the side menu uses.
 */
#include "services/settings/SettingModule.h"

#include "services/settings/FeedbackMail.h"
#include "shop/store/StoreRules.h"

void SettingModule::InitSetting() {
  View->Switches->InitToggleUI();
  View->ContactUsBtn->OnClick(this, FeedbackMail::SendMail);
  View->Restore->OnClick(this, GameLogic::OnRestore);
  View->CloseBtn->OnClick(this, &SettingModule::Close);
}
