#pragma once

#include "ui/ScreenModule.h"

class MembershipBonusUIView : public UIPanel {
 public:
  WIDGET(Text, ShowRewardNum);
  WIDGET(Button, Collect);
  WIDGET(Button, Close);
  WIDGET(Image, GoldImage);
  WIDGET(Text, CashText);
};

// A member's daily coins. They are granted as it opens; collecting only shows them arrive.
class MembershipBonusModule : public ScreenModule<MembershipBonusUIView> {
 public:
  MembershipBonusModule() : ScreenModule("UI/MembershipBonusUI") {}

 private:
  void OnOpen() override;
  void Collect();
};
