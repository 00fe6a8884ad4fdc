#pragma once

#include "live/race/MedalRaceView.h"
#include "ui/ScreenModule.h"

struct BadgeItemData;
struct ProgressRewardElement;

// The weekend race: the player's points and chests, the group's list, and the way to its results.
class MedalRaceModule : public ScreenModule<MedalRaceView> {
 public:
  using Chests = std::vector<const ProgressRewardElement*>;
  // As StartModule's parameter: the screen cannot be left before its list has been dealt with.
  static constexpr int FromPopups = 1;

  MedalRaceModule()
      : ScreenModule("UI/MedalRaceUI", {.openClip = "paihangbangtanchudonghua",
                                        .closeClip = "paihangbangtanchudonghuaguanbi"}) {}

  // Both replay points that are already in the score, and the chests that these reached; then they show the
  // server's ranking, or the stored one with the new score.
  void RefreshByServer(int gain, Chests newChests, Action over = {});
  void RefreshByLocal(int gain, Chests newChests);
  // Draws the stored list.
  void RefreshAllItem();
  void CloseShowReward();
  // Flies a copy of `start` to the honors button, above the sorting order given.
  void PlayGetMedalAni(const NodeRef& start, int order, Action over);

  bool IsCanCtrl() const { return m_canctrl; }
  void SetIsCanCtrl(bool can);

  // The chest whose bubble is open.
  Ref<MedalRewardItemCtrl> NowShowItemCtrl;

 private:
  using Rows = std::vector<BadgeItemData>;
  static constexpr int JustOpened = -1;

  void OnLoaded() override;
  void OnOpen() override;
  void OnClosed() override;
  void UpdateModule() override;
  void ListenToRace();
  void Play();
  void Spin();
  void Explain(int topic);
  void ShowTicketDisMsg() { View->ShowMsgbg->Toggle(View->SpinBtn, "waitcloseticketmsg"); }

  // ---- Panels ----
  void ShowSeason();
  void InitRaceType();
  void InitRewardList();
  void RefreshPanelRect();
  void RefreshSpinBtn();
  void ShowProgressPanel(bool shown);
  void ShowWaiting(const char* message, bool withCountDown);
  void ShowLeague(int league);
  void ShowTimeLeft(const std::string& text);
  void OnRaceEnded();

  // ---- Refreshing. Each runs as a routine of the view, and so ends with the screen. ----
  Task<> ReplayAndFetch(int gain, Chests newChests, Action over);
  Task<> ReplayAndRerank(int gain, Chests newChests);
  Task<bool> ShowRankingAtOpening();
  Task<> Replay(int gain, Chests newChests);
  Task<> PlayGetScoreAni(int gain);
  Task<> PlaySliderMoveAni(int gain, Chests newChests);
  Task<> ShowGetReward(Chests chests);
  void CheckGuide();
  Task<> InitGuide();
  Task<> PlayUpLeagueAni(bool isMoveApplied);

  // ---- The list ----
  // Answers whether there was a ranking to show.
  Task<bool> TestGetGroupRankInfo(bool isLocal);
  void DrawRows(const Rows& rows);
  void RevealList();
  Task<> MoveToSetIndex2(int from, int to);
  float StartClimbScroll(int from, int to, float seconds);
  float HeightInView(const NodeRef& row) const;
  void Updata();

  std::vector<Ref<BadgeItemCtrl>> ItemCtrlList;
  AnyTask guides_;
  AnyTask climb_;
  Ref<DOTimer> unlockTimer_;
  int shownSeason_ = 0;
  // Paid by the wheel's stages, but not yet on the counters.
  int cashInChests_ = 0;
  bool isReplaying_ = false;
  bool m_canctrl = false;
  // Whether the floating copy stands in for the own row while that is out of sight.
  bool StopUpdatePos = true;
};
