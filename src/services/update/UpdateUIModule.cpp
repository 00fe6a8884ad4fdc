/*
 * Fills the update offer with its text and the coins it promises, and binds its two buttons.
 */
#include "services/update/UpdateUIModule.h"

#include "core/AppConfig.h"
#include "core/GameConfig.h"
#include "services/native/NativeUtil.h"
#include "services/update/UpdateLogic.h"

namespace {

constexpr char contentStr[] =
    "New version is available. Do you want to update now for better experience and updated reward";

}  // namespace

void UpdateUIModule::ClickUpdateButton() { NativeUtil::GoToStore(AppConfig::PackageName::AppleAppId()); }

void UpdateUIModule::OnOpen() {
  View->content->SetText(fmt::format("{} ({} Coins)", contentStr, GameConfig::UpdateVersionRewardCash));
  View->updateBtn->OnClick(this, ClickUpdateButton);
  View->closeBtn->OnClick(this, &UpdateUIModule::CloseAtOnce);
  // Hiding this button is what holds the player to a forced update, since the update button opens
  // the store and does not close the screen.
  View->closeBtn->SetActive(DataAs(AppUpdate::Update) == AppUpdate::Update);
}
