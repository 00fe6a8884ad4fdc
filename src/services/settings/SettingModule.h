#pragma once

#include "services/settings/SettingSwitches.h"
#include "ui/ScreenModule.h"

class SettingView : public UIPanel {
 public:
  WIDGET(SettingSwitches, Switches);
  WIDGET(Button, ContactUsBtn);
  WIDGET(Button, Restore);
  WIDGET(Button, CloseBtn);
};

// The pop-up that the side menu replaced. It is not registered, so nothing can open it.
class SettingModule : public ScreenModule<SettingView> {
 public:
  SettingModule() : ScreenModule("UI/SettingUI") {}

 private:
  void OnOpen() override { InitSetting(); }
  void InitSetting();
};
