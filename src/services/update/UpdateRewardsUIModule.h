#pragma once

#include "ui/ScreenModule.h"

class UpdateRewardsUIView : public UIPanel {
 public:
  WIDGET(Button, collectBtn);
  WIDGET(Text, rewardTxt);
  WIDGET(Text, updateTxt);
  WIDGET(Text, goldTxt);
  WIDGET(Node, sourceGold);
  WIDGET(Node, goldImg);
};

// Thanks the player for updating. It pays as it opens, so that quitting loses nothing.
class UpdateRewardsUIModule : public ScreenModule<UpdateRewardsUIView> {
 public:
  UpdateRewardsUIModule() : ScreenModule("UI/UpdateRewardsUI", {.playsOpenSound = false}) {}

 private:
  void OnOpen() override;
  Task<> CollectGift();
};
