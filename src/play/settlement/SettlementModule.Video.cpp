/*
 * Offers a video for coins, pays for it once it has been watched, and leads on from the screen.
 * WatchVideoGetCash carries the sum from the offer to the payment, so the player gets what the
 * button showed. The level is judged twice: OfferedKind sets the amount, ReportedKind the tracking
 * and what to deduct.
 */
#include "play/settlement/SettlementModule.h"

#include "play/BattleData.h"
#include "play/PlayRules.h"
#include "progression/cards/CardMngLogic.h"
#include "shop/ads/AdLogic.h"
#include "shop/ads/AdMng.h"
#include "shop/ads/AdRules.h"
#include "track/AdEvents.h"

namespace {

ClearKind OfferedKind() {
  if (BattleData::Instance().IsDailyChallenge()) return ClearKind::DailyChallenge;
  return GameLogic::CheckNowLevelIsEnd() ? ClearKind::Chapter : ClearKind::Level;
}

// A replayed chapter end is offered a chapter's coins, but is reported as a level.
RewardedAdFrom ReportedKind() {
  if (BattleData::Instance().IsDailyChallenge()) return RewardedAdFrom::DCClear;
  return SettlementModule::CheckIsEndChapter() ? RewardedAdFrom::ChapterClear : RewardedAdFrom::LevelClear;
}

}  // namespace

// The amount on the button includes the chapter reward, which has been paid but has not flown yet.
void SettlementModule::CheckWatchVideoBtnShow() {
  const BattleData& battle = BattleData::Instance();
  // A daily challenge does not ask CanWatchRV, but an ad must be ready in either case.
  ShowCanWatchVideoPanel((battle.IsDailyChallenge() || AdLogic::Instance().CanWatchRV()) &&
                         AdMng::Instance().IsRewardedAvailable());
}

void SettlementModule::ShowCanWatchVideoPanel(bool IsCanWatch) {
  const BattleData& battle = BattleData::Instance();
  View->WatchVideoPanel->SetActive(IsCanWatch);
  if (!IsCanWatch) return;

  const int videoCash = GameLogic::GetRewordVideoCash(OfferedKind());
  // With 50 for the video and 20 of chapter reward still to fly, BackRvReward is given 70.
  WatchVideoGetCash = CardMngLogic::Instance().BackRvReward(videoCash + battle.ThisGetCash);
  View->ContinueBtnGold->SetText(fmt::format("+{}", WatchVideoGetCash));
  GameLogic::ShowVideoBonus(View->ShowMoreCash);
}

void SettlementModule::OnWatchPressed() {
  if (AcceptsInput() && GameLogic::RequireVideo()) OnShowRewarded().Detach();
}

Task<> SettlementModule::OnShowRewarded() {
  IsCanCtrl = false;
  IsWatchRewordVideo = co_await AdLogic::Instance().ShowRewarded();
  // An unrewarded attempt gives the buttons back; after a reward they stay shut until the screen
  // has gone.
  IsCanCtrl = !IsWatchRewordVideo;
  if (!IsWatchRewordVideo) co_return;
  View->SetShielded(true);
  // Must precede the flight, which works back from the new balance and then clears ThisGetCash,
  // still needed here.
  PayVideo();
  GameLogic::CountVideo();
  co_await PlayMoveCoinAni(View->WatchVideoPanel, WatchVideoGetCash);
  co_await Leave();
}

void SettlementModule::PayVideo() {
  const RewardedAdFrom from = ReportedKind();
  const int alreadyPaid = from == RewardedAdFrom::ChapterClear ? BattleData::Instance().ThisGetCash : 0;
  // If the button showed 70 and 20 of that was the chapter reward, only 50 is added, though all 70
  // fly.
  const int cash = WatchVideoGetCash - alreadyPaid;
  PlayerData::Get().AddCash(cash, /*refreshall=*/true);
  RewardedAdRewardTrackEvent{.From = from, .RewardCash = cash}.Trigger();
}
