#pragma once

#include "track/AdEvents.h"
#include "ui/ScreenModule.h"

class RewodVideoView : public UIPanel {
 public:
  WIDGET(Node, FirstWatchVideo);
  WIDGET(Text, ShowCanGetCash);
  WIDGET(Text, ShowMoreCash);
  WIDGET(Image, ShowGoldIcon);
  WIDGET(Node, X3Panel);
  WIDGET(Toggle, DontShow);
  WIDGET(Button, Watch);
  WIDGET_AT(Button, Close, "CloseBtn");

  WIDGET(Node, WatchVideoReword);
  WIDGET(Text, ShowReword);
  WIDGET(Text, ShowMoreGetOverCash);
  WIDGET(Button, Claim);
  WIDGET(Button, ClaimandWatch);

  WIDGET(Text, cashText);
  WIDGET(Image, GoldImage);
};

// Offers coins for a video, plays it, and pays. The close action runs when the offer is declined, the video
// is not watched, or the coins are claimed.
class RewodVideoModule : public ScreenModule<RewodVideoView> {
 public:
  // The parameter of StartModule. Only the board's offer can be told not to show again.
  enum Form { BoardOffer, Result, PlainOffer };

  RewodVideoModule() : ScreenModule("UI/RewardedVideoUI", {.playsCloseSound = false}) {}

  void GameOer() override;

  // Each opener sets it.
  RewardedAdFrom From = RewardedAdFrom::GameButton;

 private:
  void OnOpen() override;
  bool IsOffer() const { return Param == BoardOffer || Param == PlainOffer; }
  void WorkOutCoins();
  void ShowCardBonus();
  void Init();

  void OnWatch();
  void OnClaim();
  void OnClaimAndWatch();
  void PlayAni(Action over);
  Task<> OnShowRewarded();

  int addcash = 0;
  bool isX3 = false;
  // What the cards add to the coins, in percent.
  int MoreCashNum = 0;
};
