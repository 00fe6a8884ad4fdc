/*
 * Runs the daily bonus screen from three closed gifts to the collected reward. Choose draws a
 * table row into aa and grants it at once through InitRewodPanel; OpenGift and PlayDoubleAni only
 * show what has already been booked. A member's gift is doubled before it is granted, while
 * WatchVideo grants a second helping later. IsCanCtrl holds back Collect and WatchVideo during a
 * video and its doubling animation. Leave closes the screen and passes its close action on.
 */
#include "live/bonus/DailyRewordModule.h"

#include "core/AudioMng.h"
#include "core/DateTimeUtil.h"
#include "core/GameConfig.h"
#include "core/RandomHelper.h"
#include "core/Util.h"
#include "data/save/OtherData.h"
#include "data/tables/GameTable.h"
#include "data/tables/RewardTables.h"
#include "live/bonus/BonusRules.h"
#include "play/BattleData.h"
#include "services/notifications/Notification.h"
#include "services/notifications/NotificationRules.h"
#include "services/notifications/NotificationsModule.h"
#include "shop/ads/AdLogic.h"
#include "shop/ads/AdRules.h"
#include "shop/membership/MembershipRules.h"
#include "shop/membership/SubscriptionUIModule.h"
#include "track/AdEvents.h"
#include "track/LiveEvents.h"
#include "track/ShopEvents.h"
#include "ui/TopCanvasManager.h"

namespace {

// The values are compared with the Type of the bonus rows, so their order must stay in step with
// the table.
enum GiftType { Coins, Hints, SuperHints };

constexpr int MostVideosADay = 3;
constexpr float GiftPitch = 280;
constexpr float GiftMoveSeconds = 0.3f;
constexpr float ChosenGiftScale = 1.4f;
constexpr float SecondsToBurst = 0.6f;
// Counted from the opening of the lid, like SecondsToBurst, so OpenGift waits 0.6 s and then the
// remaining 1.05 s.
constexpr float SecondsToReward = 1.65f;
// The member's wait starts at the tap, when the reward panel is still hidden. The panel comes
// after 0.3 + 1.65 = 1.95 s, so the stamp falls about one second later, much as after a video.
constexpr float MemberDoublingWait = 3;
constexpr float VideoDoublingWait = 1;
constexpr float StampSeconds = 0.5f;
constexpr float SwellSeconds = 0.15f;
constexpr Color CoinTextColor = Color::Hex(0xFFF000);
constexpr Color HintTextColor = Color::Hex(0x895531);

const char* SpriteOf(int type) {
  if (type == Coins) return "DailyReword/tanchudajinbi";
  return type == SuperHints ? "DailyReword/FireIcon" : "DailyReword/jianglidengpao";
}

void Grant(int type, int amount, bool refreshall) {
  PlayerData& player = PlayerData::Get();
  if (type == Coins) return player.AddCash(amount, refreshall);
  if (type == SuperHints) return player.AddSuperHint(amount, refreshall);
  player.AddHint(amount, refreshall);
}

// Fills the three amounts of whichever event it gets, with 0 for the two kinds that were not
// given, and sends it.
template <class Event>
void Report(Event event, int type, int amount) {
  event.RewardCash = type == Coins ? amount : 0;
  event.HintNum = type == Hints ? amount : 0;
  event.SuperHintNum = type == SuperHints ? amount : 0;
  event.Trigger();
}

// The prompt is due while either the saved permission or the system's setting is missing.
bool IsNotificationPromptDue() {
  return Util::GetIapProvider() == IapProvider::Apple && GameLogic::CheckIosShowNotification() &&
         !(OtherData::Get().IsNotificationAuthority && Notification::IsEnabled());
}

}  // namespace

// The row's limits are multiples of a hint's price, the lower one exclusive. With a price of 100,
// a row from 1 to 3 suits 101 to 300 coins. If no row suits, the draw is among the whole table,
// which must not be empty. The result refers to the table's own row, so aa stays valid only as
// long as the table does.
const DailyBonusElement& DailyRewordModule::getDailyBonusElement() {
  const auto price = static_cast<float>(GameConfig::HintCash());
  const auto cash = static_cast<float>(PlayerData::Get().Cash);
  std::vector<const DailyBonusElement*> all, suited;
  for (const DailyBonusElement& row : GetTable<DailyBonusTable>().GetAllElement()) {
    all.push_back(&row);
    if (row.HintRatioConditionFrom * price < cash && cash <= row.HintRatioConditionTo * price) {
      suited.push_back(&row);
    }
  }
  const auto& candidates = suited.empty() ? all : suited;
  std::vector<int> weights;
  for (const DailyBonusElement* row : candidates) weights.push_back(row->Weight);
  // The drawn number is a position in weights, which runs parallel to candidates.
  return *candidates.at(RandomHelper::GetRandomList(weights, 1).at(0));
}

void DailyRewordModule::OnOpen() {
  // The module outlives its view, so the state of an earlier opening has to be cleared here.
  aa = nullptr;
  IsCanCtrl = true;
  isDoubledByVideo_ = false;
  CheckOtherBtnCanShow();
  ShowCash(View->CashNum);
  View->Effect->SetActive(false);
  View->textEffect->SetActive(false);
  View->DoubleImage->SetActive(false);
  View->GetRewordPanel->SetActive(false);
  View->ChoosePanel->SetActive(true);
  ResetGifts();

  View->VipButton->OnClick(this, &DailyRewordModule::OpenMembership);
  View->MoreBonusBtn->OnClick(this, &DailyRewordModule::OpenMembership);
  View->WatchToGetBtn->OnClick(this, &DailyRewordModule::WatchVideo);
  View->CollectBtn->OnClick(this, &DailyRewordModule::Collect);
  View->Close->OnClick(this, &DailyRewordModule::Leave);
}

void DailyRewordModule::ResetGifts() {
  float x = -GiftPitch;
  for (const Ref<Button>& gift : View->GiftButton) {
    const Ref<Node> node = gift->GetNode();
    // Running tweens are stopped first, or they would go on to overwrite the position, scale and
    // alpha set below.
    Tweens::Kill(node);
    // exchange hands out the old x and steps it on, which puts three gifts at -280, 0 and 280.
    node->SetLocalPosition({std::exchange(x, x + GiftPitch), 0});
    node->SetScale(1);
    node->SetAlpha(1);
    WidgetOn<Animator>(gift)->Play("meirijianglidonghua");
    gift->SetInteractable(true);
    gift->OnClick(this, [this, gift] { Choose(gift); });
  }
}

void DailyRewordModule::CheckOtherBtnCanShow() {
  const bool offersVideo =
      GameConfig::Ad::RewardedVideo::IsDailyRewardDouble && !PlayerData::Get().IsBought() &&
      OtherData::Get().GetLastSevenDayWatchVideoAverage(DateTimeUtil::Now()) <= MostVideosADay;
  // Membership is offered only where the video is not, so the two offers never show together.
  const bool offersMembership =
      !offersVideo && !PlayerData::Get().IsMembership() && GameLogic::IsOpenSubscriptionName();
  View->WatchToGetBtn->SetActive(offersVideo);
  View->VipButton->SetActive(offersMembership);
  View->MoreBonusBtn->SetActive(offersMembership);
}

void DailyRewordModule::RefreshSubstype() {
  if (View) CheckOtherBtnCanShow();
}

void DailyRewordModule::GameOer() {
  if (!View) return;
  View->Close->Clicked.RemoveAllListeners();
  View->CollectBtn->Clicked.RemoveAllListeners();
}

void DailyRewordModule::Choose(const Ref<Button>& gift) {
  aa = &getDailyBonusElement();
  DailyRewardOpenTrackEvent{.IsHaveRVDoubleButton = View->WatchToGetBtn->IsActive(), .DailyBonusId = aa->Id}
      .Trigger();
  // This needs aa, and it books the reward before the animation starts, so leaving midway loses
  // nothing.
  InitRewodPanel();

  PlaySound("box_open");
  for (const Ref<Button>& each : View->GiftButton) {
    // Includes the chosen gift, so a second tap cannot draw and grant again.
    each->SetInteractable(false);
    WidgetOn<Animator>(each)->Play("Still");
    if (each != gift) Tweens::Fade(each, 0, GiftMoveSeconds);
  }
  View->StartRoutine(OpenGift(gift));
}

// The gift is passed by value because the coroutine still needs it after its first wait, when
// Choose has returned.
Task<> DailyRewordModule::OpenGift(Ref<Button> gift) {
  Tweens::Scale(gift, ChosenGiftScale, GiftMoveSeconds);
  co_await Tweens::WorldMove(gift, View->CenterPoint->WorldPosition(), GiftMoveSeconds)->Finished();
  FindWidget<Image>(gift, "Prize")->SetSprite(SpriteOf(aa->Type));
  WidgetOn<Animator>(gift)->Play("lihedakai");

  co_await DOTimer::WaitFor(this, "showeffect", SecondsToBurst);
  View->Effect->SetActive(true);
  co_await DOTimer::WaitFor(this, "xx", SecondsToReward - SecondsToBurst);
  View->ChoosePanel->SetActive(false);
  View->GetRewordPanel->SetActive(true);
  View->GetRewordAni->Play(PlayerData::Get().IsMembership() ? "huodejiangli1" : "huodejiangli");
}

void DailyRewordModule::InitRewodPanel() {
  const bool isCoins = aa->Type == Coins, isMember = PlayerData::Get().IsMembership();
  // For coins the row's Reward counts in hint prices: with a hint at 100, a Reward of 2 passes 200
  // to GetReword. For hints it is the number itself.
  reword = isCoins ? PlayerData::GetReword(static_cast<int>(aa->Reward * GameConfig::HintCash()),
                                           CashRewardKind::DailyBonus)
                   : static_cast<int>(aa->Reward);
  if (isMember) reword *= 2;

  // Taken before Grant, since the counters start from the old total. OldCash is also where the
  // coin flight in Collect begins to count.
  const int cashBefore = PlayerData::Get().Cash;
  if (isCoins) BattleData::Instance().OldCash = cashBefore;
  Grant(aa->Type, reword, /*refreshall=*/true);
  SetCashChange(cashBefore);
  Report(DailyRewardTrackEvent{.YmdDate = DateTimeUtil::Now().DateKey()}, aa->Type, reword);
  GameLogic::SetNowDayToOtherData();

  View->RewordIcon->SetSprite(SpriteOf(aa->Type));
  View->RewordNum->SetColor(isCoins ? CoinTextColor : HintTextColor);
  View->RewordNum->SetOutlineColor(HintTextColor.WithAlpha(isCoins ? 1 : 0));
  View->CashTextAni->Play("wenzinormal");
  // The member's amount was doubled above, so PlayDoubleAni only acts it out, and it writes the
  // text itself.
  if (isMember) return StartDoubling(MemberDoublingWait, {});
  ShowAmount(reword);
}

void DailyRewordModule::ShowAmount(int amount) { View->RewordNum->SetText(fmt::format("+{}", amount)); }

// Stops an earlier run first, as two of them would write to the same text. It passes on the
// current reword, so callers must have doubled that already.
void DailyRewordModule::StartDoubling(float waittime, Action over) {
  doubling_.Stop();
  doubling_ = View->StartRoutine(PlayDoubleAni(reword, waittime, std::move(over)));
}

Task<> DailyRewordModule::PlayDoubleAni(int amount, float waittime, Action over) {
  // The amount is the doubled one: 300 shows as "+150" until the stamp has landed, then as "+300".
  ShowAmount(amount / 2);
  co_await DOTimer::WaitFor(this, "waihuodejinali", waittime);
  View->DoubleImage->SetActive(true);
  View->DoubleAni->Play("huodejiangli");
  PlaySound("peng");

  co_await DOTimer::WaitFor(this, "waihuodejinali", StampSeconds);
  View->DoubleAni->Play("huodejiangli");
  View->CashTextAni->Play(aa->Type == Coins ? "wenzidonghua2" : "wenzidonghua");
  co_await DOTimer::WaitFor(this, "waitext", SwellSeconds);
  PlaySound("recharge");
  View->textEffect->SetActive(true);
  ShowAmount(amount);
  RunOnce(over);
}

Task<> DailyRewordModule::WatchVideo() {
  if (!IsCanCtrl || !GameLogic::RequireVideo()) co_return;
  DailyRewardRVClickTrackEvent{}.Trigger();
  IsCanCtrl = false;
  // Refers to the table's row, not to aa, because aa may be reset while the video plays.
  const DailyBonusElement& gift = *aa;
  if (!co_await AdLogic::Instance().ShowRewarded()) {
    // Without a finished video nothing is granted, and the buttons work again.
    IsCanCtrl = true;
    co_return;
  }

  if (gift.Type != Coins) reword = static_cast<int>(gift.Reward);
  // Adds the same amount once more. With 500 coins and a gift of 150, Choose made it 650 and this
  // makes it 800; reword then becomes 300, so that Collect, counting from the OldCash of 500,
  // arrives at the same 800.
  Grant(gift.Type, reword, /*refreshall=*/gift.Type != Coins);
  Report(RewardedAdRewardTrackEvent{.From = RewardedAdFrom::DailyRewardDouble}, gift.Type, reword);
  reword *= 2;
  View->WatchToGetBtn->SetActive(false);
  isDoubledByVideo_ = true;
  // Control returns only after the animation, so Collect cannot close the screen in the middle of
  // the doubling.
  StartDoubling(VideoDoublingWait, [this] { IsCanCtrl = true; });
}

Task<> DailyRewordModule::Collect() {
  // Taken and not given back: a second tap does nothing, and the screen closes in any case.
  if (!std::exchange(IsCanCtrl, false)) co_return;
  if (aa->Type == Coins && reword > 0) {
    View->SetShielded(true);
    co_await TopCanvasManager::Instance().FlyCoinsAndCount(View->RewordIcon, View->GoldImage, View->CashNum,
                                                           reword, TopCanvasManager::FromOldCash);
  }
  Leave();
}

void DailyRewordModule::Leave() {
  // The video's coins were added silently, so the counters elsewhere learn the total now. Without a video
  // they already have, and a screen below may still be counting up to it.
  if (isDoubledByVideo_) GameEventManager::cashChangeAction.Invoke(PlayerData::Get().Cash);
  // The close action is taken now and runs once: directly after closing, or handed to the
  // notification prompt if that comes in between.
  PlayClosing([this, next = TakeCloseAction()]() mutable {
    RemoveView();
    if (!IsNotificationPromptDue()) return RunOnce(next);
    const Ref<NotificationsModule> prompt = GetModule<NotificationsModule>();
    prompt->StartModule();
    prompt->SetAction(std::move(next));
  });
}

// Once the gift is chosen there is nothing to come back to, so the offer takes this screen's place.
void DailyRewordModule::OpenMembership() {
  OpenMembershipUITrackEvent{.From = OpenMembershipUIFrom::DailyBonusUI}.Trigger();
  const Ref<SubscriptionUIModule> offer = GetModule<SubscriptionUIModule>();
  offer->StartModule();
  // Before a choice this screen stays open under the offer, so the gift can still be picked.
  if (!aa) return;
  RemoveView();
  offer->SetAction(TakeCloseAction());
}
