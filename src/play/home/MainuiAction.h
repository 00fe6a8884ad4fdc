#pragma once

#include "core/Prelude.h"

// On each entry of the home screen: holds its clip until the opening animation lets all of them go.
class MainuiAction : public Script {
 public:
  static void OpenUiModule();

 private:
  void OnBound() override;
  void SetAniSpeed(float speed) { ani->SetSpeed(speed); }
  void OpenThisItem() { SetAniSpeed(1); }

  WIDGET_AT(Animator, ani, ".");
};
