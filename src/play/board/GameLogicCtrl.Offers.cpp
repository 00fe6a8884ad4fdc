/*
 * Runs the shop side of the board: opening the shop, the rewarded video button, and the limited
 * offer with its timer. The buttons are shown or hidden by asking the ad and offer rules again,
 * the video by polling and the offer through events. CheckShopGiftBtnOpen connects the offer
 * events, and EndOffer takes the offer down when its time is up.
 */
#include "play/board/GameLogicCtrl.h"

#include "core/DOTimer.h"
#include "core/GameEventManager.h"
#include "data/save/OtherData.h"
#include "data/tables/LevelTables.h"
#include "play/Entries.h"
#include "play/PlayRules.h"
#include "shop/ads/AdLogic.h"
#include "shop/ads/AdRules.h"
#include "shop/ads/RewodVideoModule.h"
#include "shop/offers/LimitedSaleModule.h"
#include "shop/offers/OfferRules.h"

namespace {

constexpr float VideoPollSeconds = 1;
// The tripled mark stands in for the video button's own picture.
constexpr float NearlyClear = 1 / 255.f;

}  // namespace

void GameLogicCtrl::OnShopPressed() {
  Entries::OpenShop(OpenShopUIFrom::GameButton, OpenSimpleShopUIFrom::GameButton);
}

void GameLogicCtrl::OpenShopForHint() {
  Entries::OpenShop(OpenShopUIFrom::HintWithoutCash, OpenSimpleShopUIFrom::HintWithoutCash);
  Log::Info("钱不够或者数量不够");
}

void GameLogicCtrl::OpenVideoOffer() {
  RewodVideoModule& video = *GetModule<RewodVideoModule>();
  // Set before the module starts, so that it opens knowing where the request came from.
  video.From = RewardedAdFrom::GameButton;
  video.StartModule();
}

void GameLogicCtrl::CheckWatchVideoBtnShow() {
  if (View) View->Movie->SetActive(AdLogic::Instance().CanWatchRVInGame());
}

Task<> GameLogicCtrl::CheckWatchVideoUpdate() {
  // The first check is made at once, then one each second. The wait is tied to View.
  while (true) {
    CheckWatchVideoBtnShow();
    co_await DOTimer::WaitFor(View, "checkvideo", VideoPollSeconds);
  }
}

void GameLogicCtrl::CheckX3Canshow() {
  if (!View) return;
  const BattleData& battle = BattleData::Instance();
  Watch3XVideo = !battle.IsDailyChallenge() && GameLogic::CheckCanShowX3Video();
  View->X3Image->SetActive(Watch3XVideo);
  View->MovieKey->SetAlpha(Watch3XVideo ? NearlyClear : 1);
  // Only a level that shows the tripled offer is recorded as the last one and resets the watch
  // count. Other levels leave the saved values alone.
  if (!Watch3XVideo) return;
  OtherData& other = OtherData::Get();
  other.LastLargeWatchVideLevelid = battle.NowLevelData->Id;
  other.WatchLargewatchTime = 0;
  other.Save();
}

void GameLogicCtrl::OpenLimitedSale() { Entries::OpenOffer(OpenLimitedSaleUIFrom::GameButton); }

void GameLogicCtrl::CheckShowLimitedPanel(std::function<void(bool)> over) {
  // Calling an empty std::function throws, so a missing callback is replaced by one that does
  // nothing.
  if (!over) over = [](bool) {};
  // The callback gets false at once when no offer is due, and true only when the opened panel runs
  // its action.
  if (GameLogic::CheckNowCanShowShopPackeg() != OfferDue) return over(false);
  Entries::OpenOffer(OpenLimitedSaleUIFrom::FirstPop).SetAction([over] { over(true); });
}

void GameLogicCtrl::CheckShopGiftBtnOpen() {
  if (!View) return;
  RefreshScaleCanShow();
  GameEventManager::RefreshShopPackgeEvent.Subscribe(this, &GameLogicCtrl::RefreshScaleCanShow);

  const bool isRunning = GameLogic::CheckThisBtnCanShow();
  View->ShopPackegeBtn->SetActive(isRunning);
  // The timer stays hidden until ShowOfferTime delivers its first text.
  View->ShopPacTime->Parent()->SetActive(false);
  GameEventManager::ShoppacUpdateEvent.Subscribe(this, &GameLogicCtrl::ShowOfferTime);
  // Removing before adding means that repeated calls leave one listener at most, and none when no
  // offer is running.
  GameEventManager::ShoppacOverEvent.RemoveListener(this, &GameLogicCtrl::EndOffer);
  if (isRunning) GameEventManager::ShoppacOverEvent.AddListener(this, &GameLogicCtrl::EndOffer);
  SetCashChange(PlayerData::Get().Cash);
}

void GameLogicCtrl::RefreshScaleCanShow() { View->Scale->SetActive(GameLogic::CheckThisBtnCanShow()); }

void GameLogicCtrl::ShowOfferTime(const std::string& text) {
  View->ShopPacTime->Parent()->SetActive(true);
  View->ShopPacTime->SetText(text);
}

void GameLogicCtrl::EndOffer() {
  // Unsubscribes first, so one offer is not ended twice.
  GameEventManager::ShoppacOverEvent.RemoveListener(this, &GameLogicCtrl::EndOffer);
  Log::Info("如果计时结束应该 关闭掉这个商品");
  GameLogic::ClearLimitedOffer();
  View->ShopPackegeBtn->SetActive(false);
}

void GameLogicCtrl::ShakeShopPacBtn() { View->ShopPacAni->Play("youhuitubiaodoudong"); }

void GameLogicCtrl::PlayShopPac() {
  const Ref<Node> holder = View->ShopPackegeBtn->Parent();
  // Uses the first slot worked out by UpdataStartPointPos, which must have run by now.
  holder->SetLocalPosition({onepos, 0});
  holder->SetScale(0);
  // Grows from 0 to 1.2 in 0.4 seconds and settles at 1 in another 0.2.
  Sequence::Create(holder)
      ->Append(Tweens::Scale(holder, 1.2f, 0.4f))
      ->Append(Tweens::Scale(holder, 1.f, 0.2f));
}
