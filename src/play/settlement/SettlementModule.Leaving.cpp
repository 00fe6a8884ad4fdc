/*
 * Takes the player from the finished level to what comes next: another board, the next daily
 * puzzle, the daily-challenge screen or home. Continue first flies any chapter coins, while a
 * watched video has flown its own and comes in at Leave. PlayClearOver removes the screen on each
 * of these ways, so the steps after it work on the board, the modules and BattleData, not on the
 * view. CheckContinue also freezes the new board, and the callback of the pop-up chain sets it
 * going again.
 */
#include "play/settlement/SettlementModule.h"

#include "core/GameConfig.h"
#include "data/tables/LevelTables.h"
#include "live/challenge/ChallengeRules.h"
#include "live/challenge/DailyChanllengeModule.h"
#include "play/BattleData.h"
#include "play/board/GameLogicCtrl.h"
#include "play/home/MainUIModule.h"
#include "play/levels/InfinityLogic.h"
#include "play/levels/LevelEntry.h"
#include "play/rating/AppraisalModule.h"
#include "shop/ads/AdLogic.h"
#include "shop/offers/OfferRules.h"
#include "shop/offers/TSUIModule.h"
#include "ui/PopupOrderManager.h"
#include "ui/TopCanvasManager.h"

namespace {

constexpr float ClearOverSeconds = 0.15f;
constexpr float InterstitialDelay = 0.5f;

}  // namespace

Task<> SettlementModule::OnContinuePressed() {
  if (!AcceptsInput()) co_return;
  // Shuts out a second press for the rest of the way out; OnOpen opens input again for the next
  // level.
  IsCanCtrl = false;
  // An event's screen opened from here on would be left under the next board.
  View->SetShielded(true);
  co_await (BattleData::Instance().IsDailyChallenge() ? Leave() : AddCashFunction());
}

// The chapter's coins fly before the way on.
Task<> SettlementModule::AddCashFunction() {
  const BattleData& battle = BattleData::Instance();
  // After a video this step is skipped, as Leave goes straight to CheckContinue: the chapter's
  // coins have then flown with the video's.
  if (CheckIsEndChapter() && battle.ThisGetCash > 0) {
    co_await PlayMoveCoinAni(View->StartGoldImage, battle.ThisGetCash);
  }
  co_await CheckContinue();
}

// Shows a payment that is already in the balance: with 520 coins now and 20 to fly, the label
// drops to 500 and counts up to 520.
Task<> SettlementModule::PlayMoveCoinAni(NodeRef StartObj, int addnum) {
  // From the balance itself: a purchase on an event's screen has counted the chapter reward already.
  const int before = PlayerData::Get().Cash - addnum;
  SetCashText(BattleData::Instance().OldCash = before);
  co_await TopCanvasManager::Instance().FlyCoinsAndCount(StartObj, View->GoldImage, View->GoldNum, addnum,
                                                         before);
  BattleData::Instance().OldCash += addnum;
  // The reward has flown, so it must not be added to a later amount.
  BattleData::Instance().ThisGetCash = 0;
}

Task<> SettlementModule::Leave() {
  if (!BattleData::Instance().IsDailyChallenge()) return CheckContinue();
  return IsDayOver() ? DcBack() : DcContinue();
}

// The next board is built at once, and stands frozen behind the interstitial and the pop-ups.
Task<> SettlementModule::CheckContinue() {
  co_await PlayClearOver();
  GameLogicCtrl& board = GameLogicCtrl::Get();
  // Set before the next board starts, and undone on both ways out: at once if there is no next
  // board, otherwise in the callback below.
  board.SetAniSpeed(0);
  const bool IsAllCopyOver = !EnterNextLevel();
  // Already now, or a return to the foreground would start a second chain with the same pop-ups.
  if (!IsAllCopyOver) PopupOrderManager::TipIsShow = true;
  co_await WaitSeconds(InterstitialDelay);
  if (IsAllCopyOver) co_return board.SetAniSpeed(1);

  co_await ShowInterstitial();
  // The board stays frozen and TipIsShow stays true until this callback has run, however many
  // pop-ups come before it.
  PopupOrderManager::CheckCanShowTips(PopupOccasion::NextLevel, [] {
    PopupOrderManager::TipIsShow = false;
    GameLogicCtrl::Get().SetAniSpeed(1);
    GameLogicCtrl::Get().CheckShopGiftBtnOpen();
  });
}

Task<> SettlementModule::DcContinue() {
  co_await LeaveChallenge();
  GameLogic::EnterCopy(BattleData::Instance().ChallengeDay);
}

Task<> SettlementModule::DcBack() {
  co_await LeaveChallenge();
  GetModule<DailyChanllengeModule>()->StartModule(DailyChanllengeModule::AfterLastPuzzle);
}

// The ad comes before the screen closes here, whereas CheckContinue closes first and shows the ad
// over the next board.
Task<> SettlementModule::LeaveChallenge() {
  co_await ShowInterstitial();
  co_await PlayClearOver();
}

Task<> SettlementModule::PlayClearOver() {
  Ani()->Play("ClearOver");
  co_await WaitSeconds(ClearOverSeconds);
  RemoveView();
}

bool SettlementModule::EnterNextLevel() {
  // Levels follow each other by id: after 41 comes 42, and null means that there are no more.
  const auto next = InfinityLogic::Instance().GetLevelElement(BattleData::Instance().NowLevelData->Id + 1);
  if (next) {
    GameLogic::SetLevelInPlay(next);
    GameLogicCtrl::Get().StartModule();
    return GameLogicCtrl::Get().GamePlaying;
  }
  // No level is in play on the home screen; CheckCanShowReword and CheckCanShowRate both allow for
  // null.
  BattleData::Instance().NowLevelData = nullptr;
  GetModule<MainUIModule>()->StartModule(MainUIModule::Return);
  return false;
}

Task<bool> SettlementModule::ShowInterstitial() {
  // With the config flag off, a rewarded video watched on this screen takes the place of the
  // interstitial.
  if (IsWatchRewordVideo && !GameConfig::Ad::IsShowInterstitialAfterRV) co_return false;
  SetInterstitialWatch(co_await AdLogic::Instance().ShowInterstitial());
  co_return WatchIntestitial;
}

Task<bool> SettlementModule::CheckRemoveAds() {
  if (!GameLogic::CheckCanShowRemoveAds() || !WatchIntestitial) co_return false;
  GetModule<TSUIModule>()->StartModule();
  co_await GetModule<TSUIModule>()->Closed();
  co_return true;
}

Task<bool> SettlementModule::CheckCanShowRate() {
  const std::shared_ptr<const LevelElement> level = BattleData::Instance().NowLevelData;
  // Without a level in play, as after the last one, no rating is due.
  const bool isRatingLevel = level && std::ranges::count(GameConfig::Rate::PopLevels, level->Id) > 0;
  if (PlayerData::Get().IsRated() || !isRatingLevel) co_return false;
  if (!CheckIsEnterCopy()) co_return true;
  GetModule<AppraisalModule>()->StartModule();
  co_await GetModule<AppraisalModule>()->Closed();
  co_return true;
}
