/*
 * Shows a wheel prize, offers to multiply its coins for a video, and flies them to the counter.
 * Either Init method fills the window through Show, after which the player collects at once or
 * goes through Multiply, which ends in Collect as well. IsCanCtrl is shared by both buttons and
 * lets one action run at a time. Collect only plays the flight: the balance is changed in InitUI
 * and Multiply.
 */
#include "live/wheels/LuckSpinRewardGetUIModule.h"

#include "core/AudioMng.h"
#include "data/tables/RewardTables.h"
#include "live/wheels/WeekendLottery.h"
#include "live/wheels/WheelRules.h"
#include "play/BattleData.h"
#include "shop/ads/AdRules.h"
#include "track/AdEvents.h"
#include "track/LiveEvents.h"
#include "ui/TopCanvasManager.h"

void LuckSpinRewardGetUIModule::InitUI(const LuckySpinElement& row) {
  isWeekendTicket_ = false;
  // Taken before the coins are added, because Show prints it as the amount from which the counter
  // starts.
  BattleData::Instance().OldCash = PlayerData::Get().Cash;
  PlayerData::Get().AddCash(row.RewardNum, /*refreshall=*/true);
  Show(row.RewardNum, row.Times);
  LuckySpinCoinOpenTrackEvent{.LuckySpinId = row.Id, .RewardCash = row.RewardNum, .RVMultiple = row.Times}
      .Trigger();
  LuckySpinRewardTrackEvent{.RewardCash = row.RewardNum}.Trigger();
}

void LuckSpinRewardGetUIModule::InitWeekendTicketUI(const WeekendLotteryElement& row) {
  isWeekendTicket_ = true;
  Show(row.RewardNum, row.Times);
  if (row.RewardType == WeekendLottery::Coins) return;
  // Must follow Show, which sets coins_ to the amount whatever the prize is and turns the video
  // button on. With 0 here, Collect closes the window without a flight.
  coins_ = 0;
  View->WatchBtn->SetActive(false);
}

void LuckSpinRewardGetUIModule::Show(int amount, int times) {
  coins_ = amount;
  times_ = times;
  View->ShowCashAni->Play("wenzinormal");
  View->ShowCash->SetText(amount);
  View->CashText->SetText(BattleData::Instance().OldCash);
  View->Cashdoubletext->SetText(fmt::format("GET X{}", times));
  View->WatchBtn->SetActive(true);
  View->WatchBtn->OnClick(this, &LuckSpinRewardGetUIModule::Multiply);
  View->Close->OnClick(this, &LuckSpinRewardGetUIModule::Collect);
  SetCanCtrl(true);
}

void LuckSpinRewardGetUIModule::SetCanCtrl(bool isOn) {
  IsCanCtrl = isOn;
  // Shut while the coins are counted and flown.
  WheelRules::SetKeyOpen(*View->WatchBtn, isOn);
  WheelRules::SetKeyOpen(*View->Close, isOn);
}

Task<> LuckSpinRewardGetUIModule::Collect() {
  if (!IsCanCtrl) co_return;
  SetCanCtrl(false);
  if (coins_ <= 0) co_return Dismiss();
  co_await TopCanvasManager::Instance().FlyCoins(View->ShowCash, View->GoldImage, View->CashText, coins_);
  GameEventManager::cashChangeAction.Invoke(BattleData::Instance().OldCash);
  Close();
}

Task<> LuckSpinRewardGetUIModule::Multiply() {
  constexpr float SwellSeconds = 0.15f;
  if (!IsCanCtrl || !GameLogic::RequireVideo()) co_return;
  SetCanCtrl(false);
  if (!co_await WheelRules::OnShowRewarded()) {
    // Without a finished video the keys open again, so the player can retry or collect the plain
    // prize.
    SetCanCtrl(true);
    co_return;
  }
  // The plain prize isn't paid again: 50 coins at X3 add 100 here, and the window then shows and
  // flies 150.
  const int extra = coins_ * (times_ - 1);
  coins_ += extra;
  // The race's wheel leaves its counters to the flight.
  PlayerData::Get().AddCash(extra, /*refreshall=*/!isWeekendTicket_);
  LuckySpinCoinRVClickTrackEvent{}.Trigger();
  RewardedAdRewardTrackEvent{.From = RewardedAdFrom::LuckySpinCoin, .RewardCash = extra}.Trigger();

  View->ShowCashAni->Play("wenzidonghua2");
  co_await DOTimer::WaitFor(this, "waitext", SwellSeconds);
  PlaySound("recharge");
  View->ShowCash->SetText(coins_);
  // Straight on to the flight: the keys stay shut.
  IsCanCtrl = true;
  co_await Collect();
}
