/*
 * Runs the screen of the race's wheel: it takes a ticket or a video, turns the disc to the slot
 * that WeekendLottery has drawn and shows the prize, which can be collected or, for coins,
 * multiplied by a video. Two gates guard it: IsCanCtrl, shut during a running step, and the season
 * noted on opening, which tells whether the race is still the same. The true balance is ahead of
 * the counter in OldCash, and Leave works out how far the counter may catch up. The running step
 * lives in step_, so that closing can stop it.
 */
#include "live/wheels/WeekendTicketModule.h"

#include "data/save/OtherData.h"
#include "data/tables/RewardTables.h"
#include "live/race/MedalRaceModule.h"
#include "live/race/RaceRules.h"
#include "live/race/RaceStage.h"
#include "live/race/WeekendActivityData.h"
#include "live/wheels/WheelRules.h"
#include "play/BattleData.h"
#include "play/settlement/SettlementModule.h"
#include "shop/ads/AdRules.h"
#include "shop/offers/LimitedSaleModule.h"
#include "shop/offers/OfferRules.h"
#include "track/AdEvents.h"
#include "track/LiveEvents.h"
#include "track/RaceEvents.h"
#include "track/ShopEvents.h"
#include "ui/TopCanvasManager.h"

namespace {

using Payment = WeekendTicketSpinBtnType;

constexpr int RoundNum = 5;
constexpr float MoveTime = 2;
constexpr float PauseBeforePrize = 0.3f;
constexpr float FadeSeconds = 0.3f;
constexpr Color SpinText = Color::Hex(0xFFFCDE), SpinOutline = Color::Hex(0x4EA130, 130 / 255.f);
constexpr Color SpentText = Color::Hex(0x828282);
constexpr Color FreshText = Color::Hex(0xFFFFFF);

// Point pictures are drawn larger than the rest, because ShowSlot sets the native size and then
// applies this scale.
float PictureScale(const WeekendLotteryElement& row) {
  if (row.RewardType == WeekendLottery::BadgePoints) return 1.1f;
  return row.RewardType == WeekendLottery::ComboPoints ? 1.5f : 1;
}

}  // namespace

void WeekendTicketModule::OnOpen() {
  // A fresh lottery on each opening, so the points and stages gathered for the replay start from
  // nothing.
  lottery_.emplace();
  season_ = WeekendActivityData::Get().Times;
  // Level end is still counting up from a balance of its own.
  if (!GetModule<SettlementModule>()->IsOpen()) BattleData::Instance().OldCash = PlayerData::Get().Cash;
  // With a balance of 500 and a counter at 420, 80 coins are still owed to level end. When level
  // end is closed, the line above makes this 0.
  unshownCash_ = PlayerData::Get().Cash - BattleData::Instance().OldCash;
  View->wheel->Reset(0);
  View->TapStop->SetInteractable(true);
  View->TapBtnText->SetText("Spin");
  View->TapBtnText->SetColor(FreshText);
  View->BlackImage->SetActive(false);
  View->RewardPanel->SetActive(false);
  View->MoveOverEffect->SetActive(false);
  View->ShowTicketHelpMsg->SetActive(false);
  InitShowList();
  ShowCash(View->CashText);
  SetCashChange(BattleData::Instance().OldCash);
  GameEventManager::TicketChangeAction.Subscribe(this, &WeekendTicketModule::RefreshTicketNum);
  RefreshTicketNum(WeekendActivityData::Get().TicketNum);
  AddListeners();
  SetCanCtrl(true);
  RefreshBtnType();
}

// The spin key is left out of the list because it also depends on whether a spin can be paid.
void WeekendTicketModule::SetCanCtrl(bool isOn) {
  IsCanCtrl = isOn;
  for (Button* key : {&*View->Close, &*View->TicketHelpBtn, &*View->AddTickeyBtn, &*View->CollectBtn,
                      &*View->WatchToGetBtn}) {
    WheelRules::SetKeyOpen(*key, isOn);
  }
  ShowSpinKeyOpen();
}

void WeekendTicketModule::ShowSpinKeyOpen() {
  const bool canPay = WeekendLottery::CheckSpinBtnType() != Payment::Close;
  WheelRules::SetKeyOpen(*View->TapStop, IsCanCtrl && canPay);
  // Held by the gate it is only grey: once the race is over, a press closes the wheel even mid-spin.
  View->TapStop->SetInteractable(canPay);
}

void WeekendTicketModule::AddListeners() {
  const auto bind = [this](Button& button, Action action) {
    button.OnClick(this, [this, action = std::move(action)] {
      // Tested at the press and not at the binding, so one gate serves all these keys.
      if (IsCanCtrl) action();
    });
  };
  bind(*View->CollectBtn, [this] { step_ = Collect(); });
  bind(*View->WatchToGetBtn, [this] { step_ = Multiply(); });
  bind(*View->Close, [this] { OnClosePressed(); });
  bind(*View->AddTickeyBtn, [this] { BuyTickets(); });
  bind(*View->TicketHelpBtn,
       [this] { View->ShowTicketHelpMsg->Toggle(View->TicketHelpBtn, "waihelpclose"); });
  // Bound without the gate, because OnSpinPressed must look at the race before it looks at
  // IsCanCtrl.
  View->TapStop->OnClick(this, &WeekendTicketModule::OnSpinPressed);
}

void WeekendTicketModule::InitShowList() {
  const auto& rows = lottery_->AllShowLotteryList;
  // A slot index serves both the rows and the disc, so the two must match in number before a spin
  // may use it.
  if (std::ssize(rows) != View->wheel->SlotCount()) {
    throw Error("WeekendLottery: expected {} rows for each kind of race", View->wheel->SlotCount());
  }
  for (int i = 0; i < std::ssize(rows); ++i) {
    const WeekendLotteryElement& row = *rows[i];
    View->wheel->ShowSlot(i, WeekendLottery::PictureOf(row), PictureScale(row),
                          std::to_string(row.RewardNum));
  }
}

void WeekendTicketModule::RefreshTicketNum(int value) {
  View->TicketNum->SetText(value);
  // The "+" needs both the general offer check and the ticket offer's own flag.
  View->AddTickeyBtn->SetActive(GameLogic::CheckThisBtnCanShow() && OtherData::Get().CanShowTicket);
}

void WeekendTicketModule::RefreshBtnType() {
  // Held at 0, so that a count beyond the limit never shows as a negative number. One left reads
  // "chance", 0 or 2 read "chances".
  const int videosLeft = std::max(Race::VideoSpinsPerDay - WeekendActivityData::Get().WatchVideoNum, 0);
  View->ShowLastCanWatchNum->SetText(fmt::format("There are <color=#4EA130>{}</color> more {} today.",
                                                 videosLeft, videosLeft == 1 ? "chance" : "chances"));
  View->TicketImage->SetActive(false);
  View->WatchVideoImage->SetActive(false);
  WidgetOn<Image>(View->TapStop)->SetSprite("kit/key-go");
  // Set back to the payable look first; only the Close case below overrides it.
  View->TapBtnText->SetColor(SpinText);
  View->TapBtnText->SetOutlineColor(SpinOutline);

  switch (WeekendLottery::CheckSpinBtnType()) {
    case Payment::ShowTicket: View->TicketImage->SetActive(true); break;
    case Payment::ShowWatchVideo:
      View->WatchVideoImage->SetActive(true);
      View->WatchVideoImage->SetSprite("WeekendTicketUI/dssd");
      break;
    case Payment::Close:
      View->WatchVideoImage->SetActive(true);
      View->WatchVideoImage->SetSprite("WeekendTicketUI/dassasas");
      // Greyed as well as shut, so that the state does not rest on the colour alone.
      WidgetOn<Image>(View->TapStop)->SetSprite("kit/key-paper");
      View->TapBtnText->SetColor(SpentText);
      View->TapBtnText->SetOutlineColor(SpentText);
      break;
  }
  ShowSpinKeyOpen();
}

// A wheel left open for days holds the prizes and the winnings of a race that is gone.
bool WeekendTicketModule::IsOutdated() const { return season_ != WeekendActivityData::Get().Times; }

void WeekendTicketModule::OnSpinPressed() {
  // Comes before the gate, so even a press during a spin leaves. Nothing is replayed, as the
  // winnings belong to a race that is over.
  if (!GameLogic::CheckActivityCanShow() || IsOutdated()) return Leave(0);
  if (IsCanCtrl) step_ = StartMoveSpin();
}

Task<> WeekendTicketModule::StartMoveSpin() {
  // Read once and passed to Spin, so that what is charged is what the key offered, even after a
  // long video.
  const Payment type = WeekendLottery::CheckSpinBtnType();
  if (type == Payment::Close) co_return;
  SetCanCtrl(false);
  // A ticket skips the video. A video that is not earned spends nothing and falls through to
  // reopen the keys.
  if (type == Payment::ShowTicket || co_await WheelRules::OnShowRewarded()) {
    // Grants and saves here, so stopping the animation later loses no prize.
    const int slot = lottery_->Spin(type);
    rewardElement = lottery_->AllShowLotteryList[slot];
    // Stays 0 for hints and points, which makes Collect skip the flight.
    uncollectedCash_ = rewardElement->RewardType == WeekendLottery::Coins ? rewardElement->RewardNum : 0;

    DOTimer::Drive(this, "loghtani", MoveTime,
                   [this](float progress) { View->wheel->SetLightSpeed(1 - std::abs(2 * progress - 1)); });
    co_await View->wheel->TurnTo(slot, RoundNum, MoveTime, Ease::InOutCubic);
    // Switched off first so that it starts anew on a second spin, when it is still on from the
    // last.
    View->MoveOverEffect->SetActive(false);
    View->MoveOverEffect->SetActive(true);
    co_await DOTimer::WaitFor(this, "waitshowreward", PauseBeforePrize);
    ShowGetItemPanel();
  }
  SetCanCtrl(true);
  // The spin has used a ticket or a video, so the key may now have to offer the other or close.
  RefreshBtnType();
}

void WeekendTicketModule::ShowGetItemPanel() {
  const WeekendLotteryElement& row = *rewardElement;
  // Collect fades this to 0, so the next prize has to bring it back.
  View->BlackImage->SetAlpha(1);
  View->BlackImage->SetActive(true);
  View->RewardPanel->SetActive(true);
  // The prize panel uses the wheel's picture name with a 1 added, from another folder.
  View->Icon->SetSprite(fmt::format("WeekendTicketUI/{}1", WeekendLottery::PictureOf(row)));
  View->Icon->SetNativeSize();
  View->Icon->GetNode()->Child(0)->SetActive(row.RewardType == WeekendLottery::BadgePoints);
  View->ShowDis->SetText(row.RewardNum);
  View->WatchXNum->SetText(fmt::format("Get X{}", row.Times));
  View->WatchToGetBtn->SetActive(row.RewardType == WeekendLottery::Coins);
  // The event below concerns the offer to multiply, which only coins have.
  if (row.RewardType != WeekendLottery::Coins) return;

  const WeekendActivityData& race = WeekendActivityData::Get();
  WeekendActivitySpinCoinOpenTrackEvent{
      .WeekendActivityType = race.Type, .League = race.League, .Times = race.Times, .GroupId = race.GroupID}
      .Trigger();
}

Task<> WeekendTicketModule::Collect() {
  // Shut here as well as in Multiply, since the collect key starts this directly.
  SetCanCtrl(false);
  if (uncollectedCash_ > 0) {
    co_await TopCanvasManager::Instance().FlyCoins(View->RewardPanel, View->GoldImage, View->CashText,
                                                   uncollectedCash_);
    // Cleared only after the flight, which needs the amount.
    uncollectedCash_ = 0;
    GameEventManager::cashChangeAction.Invoke(BattleData::Instance().OldCash);
  }
  co_await Tweens::Fade(View->BlackImage, 0, FadeSeconds)->Finished();
  View->BlackImage->SetActive(false);
  SetCanCtrl(true);
}

Task<> WeekendTicketModule::Multiply() {
  // Asked before the keys are shut, so a refusal leaves the panel as it was.
  if (!GameLogic::RequireVideo()) co_return;
  SetCanCtrl(false);
  if (co_await WheelRules::OnShowRewarded()) {
    // The single amount was granted with the spin, so only the rest is added: 50 coins at X3 give
    // 100 more, and 150 fly.
    const int extra = rewardElement->RewardNum * (rewardElement->Times - 1);
    uncollectedCash_ += extra;
    View->ShowDis->SetText(uncollectedCash_);
    // The counters are not refreshed, because the flight in Collect has yet to show these coins.
    PlayerData::Get().AddCash(extra, /*refreshall=*/false);
    WeekendActivitySpinCoinRVClickTrackEvent{}.Trigger();
    RewardedAdRewardTrackEvent{.From = RewardedAdFrom::WeekendLuckySpinCoin, .RewardCash = extra}.Trigger();
    co_await Collect();
  }
  // Also reached without a reward: the panel stays open, and the single amount can still be
  // collected.
  SetCanCtrl(true);
}

void WeekendTicketModule::OnClosePressed() {
  if (IsOutdated()) return Leave(0);
  // Leaves first, so that the counter already stands below the stage coins when the race screen
  // starts to replay them.
  Leave(GameLogic::CashOf(lottery_->CanShowGetRewardlist));
  const Ref<MedalRaceModule> raceScreen = GetModule<MedalRaceModule>();
  if (!raceScreen->IsOpen()) return;
  if (WeekendActivityData::Get().MedaDataList.empty()) {
    raceScreen->RefreshByServer(lottery_->GetALLRaceNum, lottery_->CanShowGetRewardlist);
  } else {
    raceScreen->RefreshByLocal(lottery_->GetALLRaceNum, lottery_->CanShowGetRewardlist);
  }
}

void WeekendTicketModule::Leave(int cashToReplay) {
  // A spin may still be under way when the race ends, and its remaining steps must not go on
  // working on a closed screen.
  step_.Stop();
  // With a balance of 1000, 80 owed to level end and 50 to the race screen, the counter goes to
  // 870. Coins won here but not collected are in the balance, so they appear without a flight.
  BattleData::Instance().OldCash = PlayerData::Get().Cash - unshownCash_ - cashToReplay;
  GameEventManager::cashChangeAction.Invoke(BattleData::Instance().OldCash);
  Dismiss();
}

void WeekendTicketModule::BuyTickets() {
  OpenLimitedSaleUITrackEvent{.From = OpenLimitedSaleUIFrom::WeekendActivitySpinTicket}.Trigger();
  GetModule<LimitedSaleModule>()->StartModule();
  GetModule<LimitedSaleModule>()->SetAction([this] {
    // The tickets arrive before their offer ends, so the "+" has yet to go.
    RefreshTicketNum(WeekendActivityData::Get().TicketNum);
    // New tickets can turn a video key or a spent one into a ticket key.
    RefreshBtnType();
  });
}
