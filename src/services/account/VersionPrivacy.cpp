/*
 * Fills the version line, wires its two buttons, and adjusts the layout whenever the node is
 * enabled.
 */
#include "services/account/VersionPrivacy.h"

#include "core/AppConfig.h"
#include "core/GameConfig.h"
#include "core/Util.h"
#include "data/save/PlayerData.h"
#include "services/account/CloudSaveLogic.h"
#include "shop/ads/AdRules.h"

namespace {

constexpr float AboveTheBanner = 200;

}  // namespace

void VersionPrivacy::OnBound() {
  versionText->SetText(fmt::format("v{}({})", AppConfig::BundleVersion, AppConfig::Version));
  privacyPolicyBtn->OnClick(this, [] { Util::OpenURL(AppConfig::GDPR::PrivacyUrl()); });
  deleteSaveBtn->OnClick(this, [] { CloudSaveLogic::Instance().openDeleteSaveUI(); });
}

// Level and banner can change between showings, so both are read again here. With an unlock level
// of 10, the delete button is hidden at 9.
void VersionPrivacy::OnEnabled() {
  OwnNode().SetAnchoredPosition({0, GameLogic::CheckBannerCanShow() ? AboveTheBanner : 0});
  deleteSaveBtn->SetActive(PlayerData::Get().Level >= GameConfig::SaveLoadUnlockLevel());
}
