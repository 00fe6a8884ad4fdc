#pragma once

#include "ui/ScreenModule.h"

class UpdateUIView : public UIPanel {
 public:
  WIDGET(Text, content);
  WIDGET(Button, updateBtn);
  WIDGET(Button, closeBtn);
};

// Offers the new version. Its data is an AppUpdate; a forced one cannot be dismissed.
class UpdateUIModule : public ScreenModule<UpdateUIView> {
 public:
  UpdateUIModule() : ScreenModule("UI/UpdateUI", {.playsOpenSound = false}) {}

  // Opens the game's page in this edition's store.
  static void ClickUpdateButton();

 private:
  void OnOpen() override;
};
