#pragma once

#include "live/wheels/LuckySpin.h"
#include "live/wheels/WheelrewardUIView.h"
#include "ui/ScreenModule.h"

// The lucky spin, offered on the board after repeated wrong words.
class WheelrewardUIModule : public ScreenModule<WheelrewardUIView> {
 public:
  WheelrewardUIModule() : ScreenModule("UI/WheelrewardUI", {.playsOpenSound = false}) {}

 private:
  void OnOpen() override;
  void InitShowList();
  Task<> Stop();
  void OnAniOver();
  void ShowPrize();
  void Claim();
  void UseOnBoard();
  Task<> ClaimForVideo();
  Task<> BuyPackage();
  void OnClosePressed();
  void Leave();

  LuckySpin spin_;
  // Null when the shop has no package to offer.
  const IapShopElement* package_ = nullptr;
  bool IsCanCtrl = false;
};
