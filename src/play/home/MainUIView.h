/*
 * Declares the home screen's widgets and the few parts the view looks after itself. MainUIModule
 * fills and switches the public widgets; the task counter, the ad and its listener are private to
 * the view.
 */
#pragma once

#include "live/wordday/WordDayWidget.h"
#include "play/home/MainuiAction.h"
#include "services/consent/TrackingWidget.h"
#include "shop/promotion/BlockAdWidget.h"
#include "ui/UIPanel.h"

class MainUIView : public UIPanel {
 public:
  MainUIView() { CanShowBanner = true; }

  void ShowUI() override;
  // Called at the end of every MainUIModule::Init.
  void initView();
  void RedStatus();
  // Goes through the module, which holds the rules for the pass button.
  void RefreshBP();

  WIDGET(Text, LevelNum);
  WIDGET(Text, CashText);
  WIDGET(Image, GoldImage);
  WIDGET(Button, StartGame);
  WIDGET(Button, SettingBtn);
  WIDGET(Button, ShopItem);

  // Hidden at each opening until CheckShopGiftBtnOpen finds an offer.
  WIDGET(Node, OfferGroup);
  WIDGET(Button, LimitedBtn);
  WIDGET(Text, LastTime);
  WIDGET(Animator, ShopPacAni);
  // Asks the same question as OfferGroup but also follows its own refresh event.
  WIDGET(Node, Scale);

  WIDGET(Button, DailyChallenge);
  WIDGET(Text, Today);
  WIDGET(Node, Point);

  WIDGET(Button, RaceBtn);
  // Shown for a running race and for a coming one, as both have a time to count down.
  WIDGET(Node, TimeImage);
  WIDGET(Text, RaceLasttime);
  WIDGET(Text, Rank);
  WIDGET(Node, StartImage);
  WIDGET(Text, ShowResults);
  WIDGET(Node, ShowNext);

  WIDGET(Node, MidWeekGroup);
  WIDGET(Button, MidWeekRaceBtn);
  // Gives way to MidWeekShowResults once the last stage is reached.
  WIDGET(Node, ClockImage);
  WIDGET(Text, ShowLastTime);
  WIDGET(Node, MidWeekShowResults);

  WIDGET(Button, taskBtn);
  WIDGET(Button, DailyTaskBtn);
  WIDGET(Button, CardBtn);
  WIDGET(Node, CardIsNew);

  WIDGET(Node, PassGroup);
  WIDGET(Button, BattlePassBtn);
  // While the group is visible, either this or BPResult is on, never both.
  WIDGET(Node, BPClockImage);
  WIDGET(Text, BPShowLastTime);
  WIDGET(Node, BPResult);
  WIDGET(Node, BPRedImage);
  WIDGET(Button, DoubleBPBtn);
  WIDGET(Text, DoubleShowLasttime);
  WIDGET(Image, DoubleImage);

  WIDGET(TrackingWidget, trackingWidget);
  WIDGET(Button, trackingBtn);
  WIDGET_AT(WordDayWidget, wordDayWidget, "WordDayWidget");

 private:
  void OnDisabled() override;
  void ShowBlockAd();
  void OnCrossPromotionUpdateServerInfoFinished() { ShowBlockAd(); }

  WIDGET(Node, taskRed);
  WIDGET(Text, taskNum);
  WIDGET_AT(BlockAdWidget, blockAdWidget, "BlockAdWidget");
  WIDGETS(MainuiAction, Items);
  WIDGETS(MainuiAction, Dock);

  // Listening for the promotions' arrival.
  bool isRegisterCrossPromotionUpdateServerInfoFinished = false;
};
