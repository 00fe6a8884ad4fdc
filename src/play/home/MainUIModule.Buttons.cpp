/*
 * Ties the home screen's buttons to their actions and decides what the start and daily challenge
 * buttons lead to. Buttons that merely open another screen go to free functions, while handlers
 * that need the screen's own state are members. Both handlers that can enter a level end in Leave,
 * which takes the home view away once another view is on top.
 */
#include "play/home/MainUIModule.h"

#include "core/DateTimeUtil.h"
#include "core/GameConfig.h"
#include "data/save/PlayerData.h"
#include "live/challenge/ChallengeRules.h"
#include "live/challenge/DCData.h"
#include "live/challenge/DailyChanllengeModule.h"
#include "live/midweek/FlowerArrangementModule.h"
#include "live/pass/BattlePassModule.h"
#include "live/race/RaceRules.h"
#include "play/Entries.h"
#include "progression/cards/CardSetsUIModule.h"
#include "progression/goals/TaskUIModule.h"
#include "services/settings/NewSettingModule.h"
#include "services/settings/OpenSettingOption.h"
#include "track/LiveEvents.h"
#include "ui/TSUIManager.h"

namespace {

template <class Module>
void Open() {
  GetModule<Module>()->StartModule();
}

void OpenMenu() { GetModule<NewSettingModule>()->StartModule(0, OpenSettingOption{.isFromHome = true}); }

void OpenOffer() { Entries::OpenOffer(OpenLimitedSaleUIFrom::MainButton); }
void OpenShop() { Entries::OpenShop(OpenShopUIFrom::MainButton, OpenSimpleShopUIFrom::MainButton); }

void OpenMidWeek() {
  // For its side effect: it restarts the race's count-down.
  GameLogic::CheckMedalResult();
  Open<FlowerArrangementModule>();
}

// The unlock level itself counts: were it 20, a player at level 20 would get in and one at 19
// would see the notice.
bool IsChallengeUnlocked() { return PlayerData::Get().Level >= GameConfig::DC::UnlockLevel; }
// Both the tap and the Point marker ask this, so the marker is lit just when a tap would go
// straight into today's puzzle.
bool IsTodayUntouched() { return DCData::Get().CheckProgress(DateTimeUtil::Now()) == DCData::NotStarted; }

}  // namespace

void MainUIModule::BindButtons() {
  View->StartGame->OnClick(this, &MainUIModule::OnStartGame);
  View->DailyChallenge->OnClick(this, &MainUIModule::OnDailyChallenge);
  View->trackingBtn->OnClick(this, &MainUIModule::onTrackingClick);
  View->SettingBtn->OnClick(this, OpenMenu);
  View->LimitedBtn->OnClick(this, OpenOffer);
  View->ShopItem->OnClick(this, OpenShop);
  View->CardBtn->OnClick(this, Open<CardSetsUIModule>);
  View->taskBtn->OnClick(this, Open<TaskUIModule>);
  View->RaceBtn->OnClick(this, Entries::OpenRace);
  View->MidWeekRaceBtn->OnClick(this, OpenMidWeek);
  View->BattlePassBtn->OnClick(this, Open<BattlePassModule>);
  View->DoubleBPBtn->OnClick(this, Open<BattlePassModule>);
}

void MainUIModule::GameOer() {
  if (!View) return;
  for (const auto* button : {&View->StartGame, &View->SettingBtn, &View->LimitedBtn, &View->ShopItem}) {
    (*button)->Clicked.RemoveAllListeners();
  }
}

// A level that cannot be read sends the player straight back, and then the screen must stay.
void MainUIModule::Leave() {
  if (UI::Instance().GetTopUI() != View) RemoveView();
}

void MainUIModule::OnStartGame() {
  // CanCtrl stays false until GoLive, so a tap cannot enter a level while start-up or its prompts
  // are still running.
  if (!CanCtrl) return;
  EnterNowLevel();
  Leave();
}

void MainUIModule::OnDailyChallenge() {
  if (!IsChallengeUnlocked()) {
    const std::string notice =
        fmt::format("Reach level {} to unlock\n Daily Challenge.", GameConfig::DC::UnlockLevel);
    // Returns before Leave, so the home screen stays.
    return TSUIManager::Instance().ShowTS(notice, TSType::Titled, "NOTICE");
  }
  // An untouched day skips the challenge screen and enters today's puzzle directly. The click
  // event is sent on this path alone.
  if (IsTodayUntouched()) {
    DCMainButtonClickTrackEvent{}.Trigger();
    GameLogic::EnterCopy(DateTimeUtil::Now().Date());
  } else {
    Open<DailyChanllengeModule>();
  }
  Leave();
}

// UpdateModule repeats this each frame while the screen is open, so the day's number and the
// marker follow the date without an event.
void MainUIModule::CheckDailyChallengeType() {
  const bool isUnlocked = IsChallengeUnlocked();
  WidgetOn<Image>(View->DailyChallenge)
      ->SetSprite(isUnlocked ? "MainUI/challenge" : "MainUI/hongsechallenge");
  View->Today->SetText(isUnlocked ? std::to_string(DateTimeUtil::Now().Day()) : "");
  View->Point->SetActive(isUnlocked && IsTodayUntouched());
}
