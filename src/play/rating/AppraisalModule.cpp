/*
 * Runs the rating prompt in one of two forms, chosen by the store provider when it opens. The star
 * form lets the player pick a rating and sends only the full five on to the store. The coin form
 * goes from the offer to the store, then to a thank-you page, and pays when the player collects.
 * Both mark the player as rated, which CheckCanShowRate reads to stop prompting.
 */
#include "play/rating/AppraisalModule.h"

#include "core/AssetRules.h"
#include "core/GameConfig.h"
#include "core/Util.h"
#include "play/BattleData.h"
#include "services/native/NativeUtil.h"
#include "track/PlayerEvents.h"
#include "ui/TopCanvasManager.h"

namespace {

constexpr int StarCount = 5;
constexpr float StoreVisitSeconds = 2;
constexpr Color LabelOutline = Color::Hex(0x1E8246);

void MarkRated() {
  PlayerData& player = PlayerData::Get();
  player.SetIsRated(true);
  player.Save();
}

}  // namespace

void AppraisalModule::OnOpen() {
  // The provider decides which group of widgets is visible; the thank-you group starts hidden in
  // both forms, because ShowThanks brings it in later.
  const bool offersCoins = Util::GetIapProvider() == IapProvider::Amazon;
  View->RateUs->SetActive(!offersCoins);
  View->GetFreeCash->SetActive(offersCoins);
  View->GetFreeCashOver->SetActive(false);
  View->GoldImage->Parent()->SetActive(offersCoins);
  View->CloseBtn->SetActive(true);
  View->CloseBtn->OnClick(this, &AppraisalModule::Close);
  ShowCash(View->cashText);
  NativeUtil::PrepareRate();
  if (offersCoins) return ShowOffer();
  ShowRating();
}

void AppraisalModule::ShowRating() {
  View->Title->SetText(RateTitle);
  View->RateUsBtn->OnClick(this, &AppraisalModule::SubmitRating);
  RefreshRateUs(NoStar);
}

// Redraws the whole row from the chosen index: with 2, stars 0, 1 and 2 are full and the other two
// empty. NoStar is -1, so no star is filled and the submit button stays disabled.
void AppraisalModule::RefreshRateUs(int index) {
  index_ = index;
  const auto stars = GameLogic::AddChildrenInLayoutGroup(View->StarParent, View->StarItem, StarCount);
  for (int i = 0; i < StarCount; ++i) {
    WidgetOn<Image>(stars[i])->SetSprite(i <= index ? StarFull : StarNull);
    stars[i]->OnClick(this, [this, i] { RefreshRateUs(i); });
  }

  const bool isChosen = index != NoStar;
  View->RateUsBtn->SetInteractable(isChosen);
  WidgetOn<Image>(View->RateUsBtn)->SetSprite(isChosen ? Normal : garySprite);
  View->rateUsText->SetOutlineColor(LabelOutline.WithAlpha(isChosen ? 1 : 0));
}

void AppraisalModule::SubmitRating() {
  // Indexes start at 0, so the fifth star is 4. A lower choice skips the store but still marks the
  // player as rated below.
  if (index_ == StarCount - 1) {
    Log::Info("进入评价商店");
    NativeUtil::Rate();
  } else {
    Log::Info("关闭界面");
  }
  // The opener goes on at once, while the prompt is still closing.
  Action overAction = TakeCloseAction();
  Close();
  // Saved before the opener's action runs, so that action already finds the player rated.
  MarkRated();
  RunOnce(overAction);
}

void AppraisalModule::ShowOffer() {
  View->Title->SetText(WantFreeCoin);
  View->ShowCashNum->SetText(GameConfig::Rate::Cash);
  View->RewordCashNum->SetText(GameConfig::Rate::Cash);
  View->FivestarsBtn->OnClick(this, &AppraisalModule::GoToStore);
  View->CollectBtn->OnClick(this, &AppraisalModule::Collect);
}

void AppraisalModule::GoToStore() {
  // Closing now would leave the player marked as having rated, with no coins.
  View->SetShielded(true);
  // The timer brings up the thanks, not an answer from the store, and it is set before the store
  // is called.
  DOTimer::Delay(this, "GetRateReword", StoreVisitSeconds, [this] { ShowThanks(); });
  NativeUtil::Rate();
}

void AppraisalModule::ShowThanks() {
  View->SetShielded(false);
  View->GetFreeCash->SetActive(false);
  View->GetFreeCashOver->SetActive(true);
  // Hidden so that the player goes on through the collect button, which pays the coins and then
  // closes.
  View->CloseBtn->SetActive(false);
  View->Title->SetText(Thankyou);
  MarkRated();
}

void AppraisalModule::Collect() {
  constexpr int Reward = GameConfig::Rate::Cash;
  // Blocks a second tap, which would pay again while the coins are still flying.
  View->SetShielded(true);
  PlayerData& player = PlayerData::Get();
  // Read ahead of AddCash, since OldCash and SetCashChange need the balance without the reward.
  const int before = player.Cash;
  BattleData::Instance().OldCash = before;
  player.AddCash(Reward, /*refreshall=*/true);
  SetCashChange(before);
  TopCanvasManager::Instance().PlayCoinFly(View->RewordCashNum, View->GoldImage, View->cashText, Reward,
                                           [this] { Close(); });
  RateRewardTrackEvent{.Level = player.Level - 1, .RewardCash = Reward}.Trigger();
}

void AppraisalModule::GameOer() {
  // Without a view there are no buttons to detach.
  if (!View) return;
  for (const auto* button : {&View->RateUsBtn, &View->CollectBtn, &View->FivestarsBtn, &View->CloseBtn}) {
    (*button)->Clicked.RemoveAllListeners();
  }
}
