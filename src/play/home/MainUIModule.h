#pragma once

#include "play/home/MainUIView.h"
#include "ui/ScreenModule.h"

// The home screen. Its body is split by topic: opening and prompts, button actions, feature buttons.
class MainUIModule : public ScreenModule<MainUIView> {
 public:
  // The parameter of StartModule. On a cold start the screen waits, frozen, for start-up to finish.
  enum Opening { ColdStart, Return };

  MainUIModule();

  void StartModule(int param = Return, std::any data = {}) override;
  void UpdateModule() override;
  void GameOer() override;

  // Starts the player's newest level.
  void EnterNowLevel();
  // Runs `over` once the daily bonus has closed, or at once when none is due.
  void CheckDailShow(Action over);

  // These do nothing before the first opening.
  void RefreshRedStatus();
  void CheckShopGiftBtnOpen();
  void InitBattlePass();

  bool CanCtrl = false;

 private:
  void OnLoaded() override;
  void Init();
  void PlayOpen();
  void GoLive();
  void CheckItem();

  void ShowUpdateUI(bool isFirstOpen);
  void ShowUpdateRewardsUI(bool isFirstOpen);
  void CloseUpdateUIHandler(bool isFirstOpen);
  void checkPopTracking();
  void checkPopTrackingReward();
  void onTrackingClick();

  void BindButtons();
  void Leave();
  void OnStartGame();
  void OnDailyChallenge();

  void RefreshScaleCanShow();
  void ShopPacOver();
  // The count-downs' listeners.
  void ShopPacUpdate(const std::string& text) { View->LastTime->SetText(text); }
  void UpdateRaceLasttime(const std::string& text) { View->RaceLasttime->SetText(text); }
  void OpenRacetimeOver() { InitRace(); }
  void UpdateMidRaceLasttime(const std::string& text) { View->ShowLastTime->SetText(text); }
  void MidRacetimeOver() { View->MidWeekGroup->SetActive(false); }
  void UpdateBattlePassLasttime(const std::string& text) { View->BPShowLastTime->SetText(text); }
  void BattlePassOver() { View->PassGroup->SetActive(false); }
  void UpdateBPDoubleLasttime(const std::string& text) { View->DoubleShowLasttime->SetText(text); }
  void BPDoubleOver() { View->DoubleBPBtn->SetActive(false); }
  void ShakeShopPacBtn();
  void InitRace();
  Task<> UploadRaceScore();
  void CheckRaceIsOpen();
  void CheckMidWeekRaceIsOpen();
  void InitMidWeek();
  void ShowPassMultiplier();
  void CheckDailyChallengeType();
  void CheckCardIsNew();

  // The feature buttons follow their states every frame.
  bool GameIsInit = false;
  // The upload of this opening has answered.
  bool updaterank = false;
};
