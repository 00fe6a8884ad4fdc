#pragma once

#include "live/bonus/DailyRewordView.h"
#include "ui/ScreenModule.h"

struct DailyBonusElement;

// The daily bonus: one of three gifts, which a video doubles. The gift is saved as soon as it is chosen.
class DailyRewordModule : public ScreenModule<DailyRewordView> {
 public:
  DailyRewordModule() : ScreenModule("UI/DailyReword") {}

  void GameOer() override;
  // After the membership has changed.
  void RefreshSubstype();
  // A weighted draw among the rows that suit the player's coins.
  static const DailyBonusElement& getDailyBonusElement();

 private:
  void OnOpen() override;
  void ResetGifts();
  void CheckOtherBtnCanShow();

  void Choose(const Ref<Button>& gift);
  Task<> OpenGift(Ref<Button> gift);
  void InitRewodPanel();
  void ShowAmount(int amount);
  void StartDoubling(float waittime, Action over);
  Task<> PlayDoubleAni(int amount, float waittime, Action over);
  Task<> WatchVideo();
  Task<> Collect();
  void OpenMembership();
  void Leave();

  // Null until a gift is chosen.
  const DailyBonusElement* aa = nullptr;
  int reword = 0;
  bool IsCanCtrl = false;
  bool isDoubledByVideo_ = false;
  AnyTask doubling_;
};
