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
  static constexpr std::string_view StarNull = "AppraisalUI/xing kong";
  static constexpr std::string_view StarFull = "AppraisalUI/xing";
  // The submit button's faces, before and after a star is chosen.
  static constexpr std::string_view garySprite = "kit/key-grey";
  static constexpr std::string_view Normal = "kit/key-go";
  static constexpr char RateTitle[] = "RATE US";
  static constexpr char WantFreeCoin[] = "WANT FREE COINS?";
  static constexpr char Thankyou[] = "THANK YOU";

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
