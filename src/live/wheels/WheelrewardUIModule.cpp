/*
 * Runs the lucky wheel's screen: the disc spins until the player taps, brakes onto the slot that
 * LuckySpin::Draw settled on opening, and the prize is then claimed in the way its row asks for.
 * One key serves twice, bound to Stop at first and to Claim after landing. IsCanCtrl blocks
 * closing and claiming while the disc brakes, a video plays or a purchase runs. Leave is the
 * common way out, and coin prizes move on to a popup of their own.
 */
#include "live/wheels/WheelrewardUIModule.h"

#include "core/AudioMng.h"
#include "data/tables/RewardTables.h"
#include "live/wheels/LuckSpinRewardGetUIModule.h"
#include "live/wheels/WheelRules.h"
#include "play/BattleData.h"
#include "play/board/GameLogicCtrl.h"
#include "shop/ads/AdRules.h"
#include "shop/ads/GetRewordManager.h"
#include "shop/store/ShopProduct.h"
#include "shop/store/StoreRules.h"
#include "track/AdEvents.h"
#include "track/LiveEvents.h"
#include "track/ShopEvents.h"
#include "ui/TopCanvasManager.h"

namespace {

constexpr float DegreesPerSecond = 900;
// In degrees a second, each second.
constexpr float Deceleration = 200;
// Whole turns before the slot's own offset is taken off, so the real way is a little shorter for
// any slot but 0.
constexpr int TurnsToStop = 4;
constexpr float LightsAfterStop = 0.5f;
constexpr float PauseBeforePrize = 0.6f;
constexpr float PackagePictureScale = 0.6f;
constexpr char StopCaption[] = "Tap To Stop";

}  // namespace

void WheelrewardUIModule::OnOpen() {
  View->Close->OnClick(this, &WheelrewardUIModule::OnClosePressed);
  View->TapStop->OnClick(this, &WheelrewardUIModule::Stop);
  View->ShowButton(StopCaption, /*isInteractable=*/true);
  View->BlackImage->SetActive(false);
  View->LimitedSimpePanel->SetActive(false);
  View->RewardPanel->SetActive(false);
  ShowCash(View->CashText);

  // Drawn before the slots are filled, as they need both the rows and the package's price.
  spin_ = LuckySpin::Draw();
  // May find nothing, so later uses test the pointer and fall back to the row's own text and
  // picture.
  package_ = ShopProduct::Find(spin_.packageId);
  InitShowList();
  View->wheel->Reset(1);
  View->wheel->SpinEndlessly(DegreesPerSecond);
  IsCanCtrl = true;
}

void WheelrewardUIModule::InitShowList() {
  for (int i = 0; i < LuckySpin::Slots; ++i) {
    const LuckySpinElement& row = *spin_.ShowData[i];
    const bool isPackage = row.RewardType == LuckySpin::Package;
    View->wheel->ShowSlot(i, row.PicId, isPackage ? PackagePictureScale : 1,
                          isPackage && package_ ? ShopProduct::PriceOf(*package_) : row.Desc);
  }
}

Task<> WheelrewardUIModule::Stop() {
  IsCanCtrl = false;
  LuckySpinStopTrackEvent{}.Trigger();
  // Keeps a second tap from starting another stop, since Stop itself does not test IsCanCtrl.
  View->ShowButton(StopCaption, /*isInteractable=*/false);
  // The time to brake evenly to rest over a distance is the root of 2d/a. With six slots, slot 4
  // lies 1200 degrees away, so it takes the root of 12, about 3.5 seconds. OutQuad is the curve of
  // such even braking, so changing the ease would break the match.
  const float seconds = std::sqrt(2 * View->wheel->DegreesTo(spin_.RandomIndex, TurnsToStop) / Deceleration);
  // Runs half a second longer than the disc, so the lights are still dying down when it has
  // stopped.
  DOTimer::Drive(this, "lightmove", seconds + LightsAfterStop,
                 [this](float progress) { View->wheel->SetLightSpeed(1 - progress); });
  co_await View->wheel->TurnTo(spin_.RandomIndex, TurnsToStop, seconds, Ease::OutQuad);
  // A coin prize closes this screen right after the pause, so it gets no landing effect.
  if (spin_.Result().GetMethod != LuckySpin::CoinPopup) View->wheel->ShowLanding();
  co_await DOTimer::WaitFor(this, "waiover", PauseBeforePrize);
  // Opened before OnAniOver, which may call Leave and shut it again for good.
  IsCanCtrl = true;
  OnAniOver();
}

void WheelrewardUIModule::OnAniOver() {
  const LuckySpinElement& row = spin_.Result();
  PlaySound("wheelreward");
  if (row.GetMethod == LuckySpin::CoinPopup) {
    Leave();
    GetModule<LuckSpinRewardGetUIModule>()->StartModule();
    // The popup has to be open before it is filled, and InitUI is what grants the coins.
    GetModule<LuckSpinRewardGetUIModule>()->InitUI(row);
    return;
  }
  if (row.GetMethod == LuckySpin::Purchase) {
    OpenLuckySpinLimitedSaleUITrackEvent{.From = OpenLuckySpinLimitedSaleUIFrom::Pop}.Trigger();
  } else if (row.GetMethod == LuckySpin::Video) {
    LuckySpinItemOpenTrackEvent{.LuckySpinId = row.Id,
                                .IsHint = row.RewardType == LuckySpin::Hint,
                                .IsSuperHint = row.RewardType == LuckySpin::SuperHint}
        .Trigger();
  }
  View->ShowButton("Tap To Claim", /*isInteractable=*/true);
  // From here the key claims; OnOpen binds it to Stop again for the next wheel.
  View->TapStop->OnClick(this, &WheelrewardUIModule::Claim);
  ShowPrize();
}

void WheelrewardUIModule::ShowPrize() {
  const LuckySpinElement& row = spin_.Result();
  View->BlackImage->SetActive(true);
  // A package without a product is shown as an ordinary prize instead.
  if (row.RewardType == LuckySpin::Package && package_) return View->SetData(*package_);
  View->RewardPanel->SetActive(true);
  View->showAdsmsh->SetActive(row.GetMethod == LuckySpin::Video);
  View->ShowDis->SetText(row.Desc);
  View->Icon->SetSprite("WheelrewardUI/" + row.PicId);
}

void WheelrewardUIModule::Claim() {
  // The key is not greyed during a video or purchase, so this is what stops a second tap from
  // starting another.
  if (!IsCanCtrl) return;
  const int method = spin_.Result().GetMethod;
  if (method == LuckySpin::Free) return UseOnBoard();
  if (method == LuckySpin::Video) return ClaimForVideo().Detach();
  if (method == LuckySpin::Purchase && package_) return BuyPackage().Detach();
  // Reached by a purchase row whose product was not found: there is nothing to sell, so the screen
  // just closes.
  Leave();
}

void WheelrewardUIModule::UseOnBoard() {
  // Closes first, so that the hint plays out on a board that is no longer covered.
  Leave();
  GameLogicCtrl& board = GameLogicCtrl::Get();
  // The hint is used at once and not stored, so without a game in play there is nothing to do.
  if (!board.IsOpen() || !board.GamePlaying) return;
  if (spin_.Result().RewardType == LuckySpin::SuperHint)
    board.UseSuperHint(/*isusecash=*/false, /*usecashnum=*/0);
  if (spin_.Result().RewardType == LuckySpin::Hint) board.UseHint(/*isusecash=*/false, /*usecashnum=*/0);
}

Task<> WheelrewardUIModule::ClaimForVideo() {
  if (!GameLogic::RequireVideo()) co_return;
  IsCanCtrl = false;
  const bool isEarned = co_await WheelRules::OnShowRewarded();
  IsCanCtrl = true;
  // The prize stays on screen, so the player can try the video again or close.
  if (!isEarned) co_return;
  LuckySpinItemRVClickTrackEvent{}.Trigger();
  RewardedAdRewardTrackEvent{.From = RewardedAdFrom::LuckySpinItem}.Trigger();
  UseOnBoard();
}

Task<> WheelrewardUIModule::BuyPackage() {
  IsCanCtrl = false;
  ClickLuckySpinLimitedSaleItemTrackEvent{.Name = spin_.packageId}.Trigger();
  // Read before the purchase, which may itself remove the ads; the reward strip needs the state
  // from before.
  const bool wasAdFree = PlayerData::Get().IsRemoveAd();
  if (!co_await GameLogic::BuyUnderOverlay(package_->Name)) {
    IsCanCtrl = true;
    co_return;
  }

  const int coins = ShopProduct::CoinsOf(*package_);
  // The balance already holds the bought coins, so the counter is set back for the flight: 900
  // with 500 bought starts at 400.
  BattleData::Instance().OldCash = PlayerData::Get().Cash - coins;
  SetCashChange(BattleData::Instance().OldCash);
  GetRewordManager& strip = GetRewordManager::Instance();
  strip.ShowGetReword(*package_, wasAdFree);
  // The coins start from the reward strip if the package panel's item row is showing, or else from
  // a fixed point.
  const Ref<Node> start = View->ItemParent->IsActive() ? Ref<Node>(strip.ItemParent) : View->StartPoint;
  co_await TopCanvasManager::Instance().FlyCoins(start, View->GoldImage, View->CashText, coins);
  GameEventManager::cashChangeAction.Invoke(PlayerData::Get().Cash);
  Leave();
}

void WheelrewardUIModule::OnClosePressed() {
  if (!IsCanCtrl) return;
  if (spin_.Result().RewardType == LuckySpin::Package) CloseLuckySpinLimitedSaleUITrackEvent{}.Trigger();
  Leave();
}

void WheelrewardUIModule::Leave() {
  IsCanCtrl = false;
  // Ends the endless spin if the player closes before stopping it, and freezes the lights.
  View->wheel->Reset(0);
  Dismiss();
}
