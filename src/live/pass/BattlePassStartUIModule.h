#pragma once

#include "ui/ScreenModule.h"

class BattlePassStartUIView : public UIPanel {
 public:
  WIDGET(Button, Close);
  WIDGET(Button, BuyBtn);
  WIDGET(Image, BgImage);
  WIDGET(Image, Title);
  WIDGET(Text, TitleText);
  WIDGET(Text, ShowMsg);
};

// Announces a season's start or its end, and leads to the pass.
class BattlePassStartUIModule : public ScreenModule<BattlePassStartUIView> {
 public:
  // As the parameter.
  enum Notice { SeasonStarted, SeasonOver };

  BattlePassStartUIModule() : ScreenModule("UI/BattlePassStartUI", {.playsOpenSound = false}) {}

 private:
  void OnOpen() override;
  void Continue();
};
