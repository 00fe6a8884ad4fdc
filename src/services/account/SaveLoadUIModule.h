#pragma once

#include "ui/ScreenModule.h"

class SaveLoadUI : public UIPanel {
 public:
  WIDGET(Button, saveBtn);
  WIDGET(Button, loadBtn);
  WIDGET(Button, signOutBtn);
  WIDGET(Button, closeBtn);
  WIDGET(Node, appleNode);
  WIDGET(Node, facebookNode);
};

// The signed-in player's choice of saving, loading or signing out.
class SaveLoadUIModule : public ScreenModule<SaveLoadUI> {
 public:
  SaveLoadUIModule() : ScreenModule("UI/SaveLoadUI", {.playsOpenSound = false}) {}

  Action signOutAction;

 private:
  void OnOpen() override;
  void SignOut();
};
