#pragma once

#include "play/settlement/SettlementView.h"
#include "progression/cards/CardData.h"
#include "ui/ScreenModule.h"

class BattlePassSection;
class MidWeekSection;
class RaceSection;
struct LevelElement;

// Level end. The board has done the level's bookkeeping; this screen shows it and leads on.
class SettlementModule : public ScreenModule<SettlementView> {
  // It hands on the events of the view's clips.
  friend class AnimatorFunctionCtrl;

 public:
  SettlementModule();
  ~SettlementModule() override;

  void GameOer() override;

  // Uploads the race score; true when the server answered with a group and a rank.
  static Task<bool> UpdateScore();

  // The level in play is the one that the player was on when entering it; and it also ends its chapter.
  static bool CheckIsEnterCopy();
  static bool CheckIsEndChapter();
  // The level in play is in the chapter of the level finished last.
  static bool CheckCanShowReword();
  // -1 when the chapter does not hold the level.
  static int GetNowLevelInChapterIndex(const ChapterElement& chapter, const LevelElement& level);

  void InitBattlePass();
  void SetCashText(int cashnum) { View->GoldNum->SetText(cashnum); }
  void SetInterstitialWatch(bool iswatch) { WatchIntestitial = iswatch; }
  // Answers whether an ad was shown.
  Task<bool> ShowInterstitial();

  // Each opens its prompt if it is due, and ends when that has closed. The pop-up order asks for itself.
  Task<bool> CheckRemoveAds();
  Task<bool> CheckCanShowRate();

  // The last attempt showed an interstitial, which makes the remove-ads offer due.
  bool WatchIntestitial = false;

 private:
  void OnLoaded() override;
  void OnOpen() override;
  void InitNormal();
  void ShowChapterPanel();
  void InitDC();
  void PlayNowLevelAni();
  static bool IsDayOver();

  // ---- Sections ----
  void InitSections();
  Task<> PlaySections();
  Task<> InitGetCard();
  void AniPause();
  void FollowCountDowns();
  void UpdateRaceLasttime(const std::string& msg) { View->ShowLasttime->SetText(msg); }
  void UpdateBattlePassLasttime(const std::string& msg) { View->BPShowLastTime->SetText(msg); }
  void UpdateBPDoubleLasttime(const std::string& msg) { View->DoubleShowLasttime->SetText(msg); }
  void BattlePassOver() { View->BattlePassBtn->SetActive(false); }
  void BPDoubleOver() { View->DoubleBPBtn->SetActive(false); }
  void RacetimeOver();
  void MidRacetimeOver();
  void RemoveGuide();
  void OpenBattlePass();

  // ---- Leaving ----
  bool AcceptsInput() const { return IsCanCtrl && IsAniAllOver; }
  void CheckWatchVideoBtnShow();
  void ShowCanWatchVideoPanel(bool IsCanWatch);
  void OnWatchPressed();
  Task<> OnShowRewarded();
  void PayVideo();
  Task<> OnContinuePressed();
  Task<> PlayMoveCoinAni(NodeRef StartObj, int addnum);
  Task<> Leave();
  Task<> CheckContinue();
  Task<> AddCashFunction();
  Task<> DcContinue();
  Task<> DcBack();
  Task<> LeaveChallenge();
  Task<> PlayClearOver();
  // False when there is no next level to play, and the home screen has opened instead.
  static bool EnterNextLevel();

  std::unique_ptr<BattlePassSection> battlePass_;
  // Null unless the level counts for that event.
  std::unique_ptr<RaceSection> race_;
  std::unique_ptr<MidWeekSection> midWeek_;
  Task<> sections_;
  std::vector<CardItemData> getitemdatalist;
  int WatchVideoGetCash = 0;
  bool IsCanCtrl = true;
  bool IsAniAllOver = false;
  bool IsWatchRewordVideo = false;
};
