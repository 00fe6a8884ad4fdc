/*
 * Opens the home screen and carries it to the point where the player can use it. StartModule shows
 * the view and Init fills it; a return then goes live at once, while a cold start waits for
 * GameStart and passes through the update prompt or the update rewards. That chain ends in
 * CloseUpdateUIHandler, which either enters a level or calls GoLive. GoLive unlocks the controls,
 * and CheckItem starts the per-frame polling of the features.
 */
#include "play/home/MainUIModule.h"

#include "core/GameConfig.h"
#include "core/GameStart.h"
#include "core/Util.h"
#include "data/save/OtherData.h"
#include "data/save/PlayerData.h"
#include "live/bonus/BonusRules.h"
#include "live/bonus/DailyRewordModule.h"
#include "play/board/LevelArchive.h"
#include "play/chapters/ChooseCopyMoDule.h"
#include "play/levels/InfinityLogic.h"
#include "play/levels/LevelEntry.h"
#include "progression/cards/CardData.h"
#include "services/consent/AllowTrackingLogic.h"
#include "services/consent/AllowTrackingUIModule.h"
#include "services/consent/TrackRewardUIModule.h"
#include "services/update/UpdateLogic.h"
#include "services/update/UpdateRewardsUIModule.h"
#include "services/update/UpdateUIModule.h"
#include "ui/PopupOrderManager.h"

MainUIModule::MainUIModule()
    : ScreenModule("UI/MainUI", {.openClip = "", .closeClip = "", .playsOpenSound = false}) {}

void MainUIModule::StartModule(int param, std::any) {
  LoadView();
  // Has to be stored before Init, which reads it to tell a cold start from a return.
  Param = param;
  UI::Instance().RemAllChild(UI::MIDDLE);
  ShowView();
  Init();
}

// The event raised by the opening animation releases the clips of all the entries together.
void MainUIModule::OnLoaded() { Ani()->OnEvent("OpenUiModule", this, &MainuiAction::OpenUiModule); }

void MainUIModule::Init() {
  // Cleared on every opening: a leftover updaterank would show the old rank before the new upload
  // has answered, and a leftover GameIsInit would start the polling too early.
  CanCtrl = GameIsInit = updaterank = false;
  RefreshRedStatus();
  View->LevelNum->SetText(fmt::format("LEVEL {}", PlayerData::Get().Level));
  View->OfferGroup->SetActive(false);
  View->MidWeekGroup->SetActive(false);
  ShowCash(View->CashText);
  GameEventManager::CardNewChangeAction.Subscribe(this, &MainUIModule::CheckCardIsNew);
  CheckCardIsNew();
  BindButtons();
  PlayOpen();
  // Holds the entries at speed 0 again, as an earlier opening may have left them running.
  GameEventManager::MainUiItemAniSpeed.Invoke(0);

  if (Param == ColdStart && !GameStart::HasFinished()) {
    // PlayOpen has already started the clip, so speed 0 freezes it near its first frame. GoLive
    // later sets the speed back to 1 and it plays on from there.
    Ani()->SetSpeed(0);
    GameStart::Instance().SetLoadOverAction([this](bool isFirstOpen) {
      CardData::Get().ChangeAfterFunc();
      ShowUpdateUI(isFirstOpen);
    });
  } else {
    GoLive();
  }
  View->trackingWidget->refreshView();
  View->initView();
}

void MainUIModule::PlayOpen() {
  Ani()->SetSpeed(1);
  Ani()->Play("shouyedonghua");
}

void MainUIModule::GoLive() {
  Ani()->SetSpeed(1);
  CanCtrl = true;
  CheckItem();
  SetCashChange(PlayerData::Get().Cash);
}

void MainUIModule::CheckItem() {
  GameIsInit = true;
  PopupOrderManager::CheckCanShowTips(PopupOccasion::Main, [this] { checkPopTracking(); });
  CheckShopGiftBtnOpen();
  InitRace();
  UploadRaceScore().Detach();
  CheckMidWeekRaceIsOpen();
  CheckDailyChallengeType();
  GameEventManager::ShopPacShakeAction.Subscribe(this, &MainUIModule::ShakeShopPacBtn);
}

void MainUIModule::ShowUpdateUI(bool isFirstOpen) {
  // An app update comes before the rewards. The rewards are for returning players whose stored
  // version is below the running one; on a first open they are passed over.
  if (const AppUpdate update = UpdateLogic::Instance().GetAppUpdate(); update != AppUpdate::None) {
    const Ref<UpdateUIModule> prompt = GetModule<UpdateUIModule>();
    prompt->StartModule(0, update);
    prompt->SetAction([this, isFirstOpen] { CloseUpdateUIHandler(isFirstOpen); });
  } else if (!isFirstOpen && OtherData::Get().GetRewardsVersion < AppConfig::Version) {
    ShowUpdateRewardsUI(isFirstOpen);
  } else {
    CloseUpdateUIHandler(isFirstOpen);
  }
}

void MainUIModule::ShowUpdateRewardsUI(bool isFirstOpen) {
  OtherData& other = OtherData::Get();
  // Saved before the rewards open, so that quitting halfway does not offer them again at the next
  // start.
  other.GetRewardsVersion = AppConfig::Version;
  other.Save();
  const Ref<UpdateRewardsUIModule> rewards = GetModule<UpdateRewardsUIModule>();
  rewards->StartModule();
  rewards->SetAction([this, isFirstOpen] { CloseUpdateUIHandler(isFirstOpen); });
}

void MainUIModule::CloseUpdateUIHandler(bool isFirstOpen) {
  const bool isAmazon = Util::GetIapProvider() == IapProvider::Amazon;
  // On Amazon the configuration alone decides, elsewhere a first open does. Entering at once skips
  // GoLive, so the controls stay locked and the features unpolled for this opening.
  const bool entersAtOnce = isAmazon ? GameConfig::IsEnterGameWhenFirstOpen() : isFirstOpen;
  if (entersAtOnce) return EnterNowLevel();
  GoLive();
}

void MainUIModule::checkPopTracking() {
  // When the prompt opens, the reward is not checked here but in the prompt's okAction, so the two
  // do not open together.
  if (AllowTrackingLogic::Instance().checkPopAllowTracking()) return onTrackingClick();
  checkPopTrackingReward();
}

void MainUIModule::checkPopTrackingReward() {
  if (!AllowTrackingLogic::Instance().checkPopAllowTrackingReward()) return;
  GetModule<TrackRewardUIModule>()->StartModule();
}

void MainUIModule::onTrackingClick() {
  const Ref<AllowTrackingUIModule> prompt = GetModule<AllowTrackingUIModule>();
  prompt->StartModule();
  prompt->okAction = [this] {
    View->trackingWidget->refreshView();
    checkPopTrackingReward();
  };
  View->trackingWidget->refreshView();
}

void MainUIModule::CheckDailShow(Action over) {
  if (!GameLogic::CheckDailWordCanShow()) return RunOnce(over);
  const Ref<DailyRewordModule> bonus = GetModule<DailyRewordModule>();
  bonus->StartModule();
  bonus->SetAction(std::move(over));
}

void MainUIModule::EnterNowLevel() {
  const auto level = InfinityLogic::Instance().GetLevelElement(PlayerData::Get().Level);
  // Without an element there is nothing to enter, so the chapter chooser opens in its place.
  if (!level) return GetModule<ChooseCopyMoDule>()->StartModule();
  // The tutorial starts over, on an empty board.
  if (PlayerData::Get().Level == 1) {
    LevelArchive::Get().LevelDataMD5Code.reset();
    OtherData::Get().GuideIndex = 0;
  }
  GameLogic::EnterLevel(level);
}
