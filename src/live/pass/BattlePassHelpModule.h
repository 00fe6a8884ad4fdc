/*
 * Declares the pass's help screen: a view with one picture and one button, and a module that gives
 * it its clips and no opening sound.
 */
#pragma once

#include "ui/ScreenModule.h"

class BattlePassHelpView : public UIPanel {
 public:
  WIDGET(Button, ThisBtn);
  WIDGET(Image, Icon);
};

// How the pass works; a tap closes it.
class BattlePassHelpModule : public ScreenModule<BattlePassHelpView> {
 public:
  BattlePassHelpModule()
      : ScreenModule(
            "UI/BattlePassHelp",
            {.openClip = "shuomingdonghua", .closeClip = "shuomingtanhui", .playsOpenSound = false}) {}

 private:
  void OnOpen() override;
};
