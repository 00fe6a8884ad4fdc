#pragma once

#include "services/account/VersionPrivacy.h"
#include "services/settings/OpenSettingOption.h"
#include "services/settings/SettingSwitches.h"
#include "ui/ScreenModule.h"
#include "ui/ZanButton.h"

// Its second child holds all the entries, so that a guide can lift them as one.
class NewSettingView : public UIPanel {
 public:
  void ShowUI() override { RedStatus(); }
  // Shows the entries that fit where it was opened, the player's level and the season.
  void InitUI(const OpenSettingOption& option);

  WIDGET(Button, cardBtn);
  WIDGET(ZanButton, closeBtn);

 private:
  void RedStatus();

  WIDGET(SettingSwitches, Switches);
  WIDGET(VersionPrivacy, About);
  WIDGET(Node, homeRoot);
  WIDGET(Node, levelsRoot);
  WIDGET(Node, calRoot);
  WIDGET(Node, battleRoot);
  WIDGET(Node, saveLoadBtnNode);
  WIDGET(Node, taskRed);
  WIDGET(Text, taskNum);
  WIDGET(Node, cardRed);
  WIDGET(Node, BattlePassRed);
};

// The side menu. Its data is an OpenSettingOption.
class NewSettingModule : public ScreenModule<NewSettingView> {
 public:
  NewSettingModule() : ScreenModule("UI/NewSetting", {.openClip = ""}) {}

  // Until the next opening only the Cards entry answers.
  void InitGuide();

 private:
  void OnOpen() override;
  Ref<Button> ButtonNamed(const char* name) const { return FindWidget<Button>(View, name); }
  // Closes the menu, then runs the handler.
  void OpenOtherUI(Action handler);
  void PlayCloseAnimation();
  void SendLevelQuiteEvent() const;

  void ClickHome();
  void ClickShop();
  void ClickCards();
  void ClickGoals();
  void ClickLevels();
  void ClickCal();
  void ClickBattlePass();
  void ClickStore();
  void ClickHelp();
  void ClickContact();
  void ClickClose();
};
