/*
 * Runs the coins-for-a-video screen in its offer and result forms. Opening an offer works out
 * addcash, watching removes the view and plays the video, and an earned video opens the Result
 * form, where claiming pays that same addcash. The amount and isX3 therefore have to survive from
 * the offer to the claim, across the removal of the view.
 */
#include "shop/ads/RewodVideoModule.h"

#include "core/GameConfig.h"
#include "data/save/OtherData.h"
#include "play/BattleData.h"
#include "play/board/GameLogicCtrl.h"
#include "progression/cards/CardMngLogic.h"
#include "shop/ads/AdLogic.h"
#include "shop/ads/AdMng.h"
#include "shop/ads/AdRules.h"
#include "ui/TopCanvasManager.h"

namespace {

constexpr int TripleOffer = 3;

}  // namespace

void RewodVideoModule::OnOpen() {
  CardMngLogic::Instance().BackRvReward(0, &MoreCashNum);
  // After a video, the amount that was offered stands.
  if (IsOffer() || !Data.has_value()) WorkOutCoins();
  ShowCardBonus();
  View->FirstWatchVideo->SetActive(IsOffer());
  View->WatchVideoReword->SetActive(!IsOffer());
  View->Close->SetActive(IsOffer());
  View->DontShow->SetActive(Param == BoardOffer);
  Init();
  // A player who opted out goes straight to the video. The steps above still have to run first,
  // since they set the addcash that the Result form pays.
  if (Param == BoardOffer && OtherData::Get().DontShowWatchVideo) OnShowRewarded().Detach();
}

void RewodVideoModule::WorkOutCoins() {
  const Ref<GameLogicCtrl> board = GetModule<GameLogicCtrl>();
  isX3 = board->Watch3XVideo;
  if (isX3) {
    OtherData::Get().IsWatchLarge = true;
    OtherData::Get().Save();
    board->CheckX3Canshow();
  }
  // The tripling comes before the card bonus: if the video cash is 200 and isX3 is set, 600 goes
  // into BackRvReward.
  addcash =
      CardMngLogic::Instance().BackRvReward(GameLogic::GetGameWatchVideoCash() * (isX3 ? TripleOffer : 1));
  View->ShowCanGetCash->SetText(addcash);
}

void RewodVideoModule::ShowCardBonus() {
  GameLogic::ShowVideoBonus(View->ShowMoreCash, MoreCashNum);
  GameLogic::ShowVideoBonus(View->ShowMoreGetOverCash, MoreCashNum);
}

void RewodVideoModule::Init() {
  ShowCash(View->cashText);
  // The coins are not yet paid here, so the balance is judged as it will be after the claim. Were
  // the limit 1000, a player with 900 and an addcash of 150 would reach 1050 and not see
  // ClaimandWatch.
  const bool staysPoor =
      PlayerData::Get().Cash + addcash < GameConfig::Ad::RewardedVideo::GameAppearCashLimit;
  View->ClaimandWatch->SetActive(AdMng::Instance().IsRewardedAvailable() &&
                                 AdLogic::Instance().CanWatchRV() && staysPoor);
  View->DontShow->SetOn(true);
  View->ShowReword->SetText(addcash);
  View->ShowGoldIcon->SetActive(!isX3);
  View->X3Panel->SetActive(isX3);

  View->Claim->OnClick(this, &RewodVideoModule::OnClaim);
  View->ClaimandWatch->OnClick(this, &RewodVideoModule::OnClaimAndWatch);
  View->Watch->OnClick(this, &RewodVideoModule::OnWatch);
  View->Close->OnClick(this, &RewodVideoModule::Close);
}

void RewodVideoModule::OnWatch() {
  if (!GameLogic::RequireVideo()) return;
  if (Param == BoardOffer && View->DontShow->IsOn()) {
    OtherData::Get().DontShowWatchVideo = true;
    OtherData::Get().Save();
  }
  OnShowRewarded().Detach();
}

Task<> RewodVideoModule::OnShowRewarded() {
  RemoveView();
  const bool isEarned = co_await AdLogic::Instance().ShowRewarded();
  if (!isEarned) co_return Refuse();
  GameLogic::CountVideo();
  StartModule(Result, isEarned);
}

void RewodVideoModule::OnClaim() {
  PlayAni([this] { Close(); });
  RunCloseAction();
}

// Pays now and plays another video afterwards. The close action is left to that next round, which
// ends in a refusal or in another claim.
void RewodVideoModule::OnClaimAndWatch() {
  PlayAni([this] { OnShowRewarded().Detach(); });
}

void RewodVideoModule::PlayAni(Action over) {
  View->SetShielded(true);
  // Must be read before AddCash, because SetCashChange needs the old balance. The coins are
  // credited before the flight starts, so the animation only decides when the next step runs.
  const int before = BattleData::Instance().OldCash = PlayerData::Get().Cash;
  PlayerData::Get().AddCash(addcash, true);
  // The triple offer is reported as SuperGameButton, whatever From the opener set.
  RewardedAdRewardTrackEvent{.From = isX3 ? RewardedAdFrom::SuperGameButton : From, .RewardCash = addcash}
      .Trigger();
  SetCashChange(before);
  TopCanvasManager::Instance().PlayCoinFly(View->ShowReword, View->GoldImage, View->cashText, addcash,
                                           std::move(over));
}

void RewodVideoModule::GameOer() {
  if (!View) return;
  for (const auto* button : {&View->Claim, &View->ClaimandWatch, &View->Watch, &View->Close}) {
    (*button)->Clicked.RemoveAllListeners();
  }
}
