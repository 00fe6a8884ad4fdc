#pragma once

#include "core/Prelude.h"

// The foot of the side menu: the version, the privacy policy and the way to delete the account.
class VersionPrivacy : public Script {
 private:
  void OnBound() override;
  void OnEnabled() override;

  WIDGET(Text, versionText);
  WIDGET(Button, privacyPolicyBtn);
  WIDGET(Button, deleteSaveBtn);
};
