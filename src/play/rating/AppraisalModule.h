#pragma once

#include "ui/ScreenModule.h"

class AppraisalView : public UIPanel {
 public:
  WIDGET(Text, Title);
  WIDGET(Button, CloseBtn);

  WIDGET(Node, RateUs);
  WIDGET(Node, StarParent);
  WIDGET(Button, StarItem);
  WIDGET(Button, RateUsBtn);
  WIDGET(Text, rateUsText);

  WIDGET(Node, GetFreeCash);
  WIDGET(Text, ShowCashNum);
  WIDGET(Button, FivestarsBtn);

  WIDGET(Node, GetFreeCashOver);
  WIDGET(Text, RewordCashNum);
  WIDGET(Button, CollectBtn);
  WIDGET(Image, GoldImage);
  WIDGET(Text, cashText);
};

// The rating prompt: five stars, or in the Amazon edition an offer of coins for rating in the store.
class AppraisalModule : public ScreenModule<AppraisalView> {
 public:
  AppraisalModule() : ScreenModule("UI/AppraisalUI") {}

  void GameOer() override;

 private:
  static constexpr int NoStar = -1;

  void OnOpen() override;
  void ShowRating();
  void RefreshRateUs(int index);
  void SubmitRating();
  void ShowOffer();
  void GoToStore();
  void ShowThanks();
  void Collect();

  int index_ = NoStar;
};
