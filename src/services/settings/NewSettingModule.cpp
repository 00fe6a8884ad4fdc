/*
 * Lays out the side menu for the place it was opened from, and turns a tap into closing the menu
 * first and starting the chosen screen afterwards. OnOpen fills the view from the
 * OpenSettingOption and then binds the buttons by name. The handlers that lead elsewhere go
 * through OpenOtherUI, which plays the closing clip, waits, dismisses the menu and then runs the
 * action it was given. Quit tracking reads the option inside that action, so the module and its
 * data must still be usable after Dismiss.
 */
#include "services/settings/NewSettingModule.h"

#include "core/GameConfig.h"
#include "core/ZanTimer.h"
#include "data/save/PlayerData.h"
#include "live/challenge/DailyChanllengeModule.h"
#include "live/pass/BattlePassLogic.h"
#include "live/pass/BattlePassModule.h"
#include "play/Entries.h"
#include "play/chapters/ChooseCopyMoDule.h"
#include "play/home/MainUIModule.h"
#include "progression/cards/CardMngLogic.h"
#include "progression/cards/CardSetsUIModule.h"
#include "progression/goals/AchievementLogic.h"
#include "progression/goals/TaskUIModule.h"
#include "progression/tutorial/HelpModule.h"
#include "services/account/CloudSaveLogic.h"
#include "services/settings/FeedbackMail.h"
#include "shop/store/StoreRules.h"
#include "track/LevelEvents.h"

namespace {

// Has to cover the length of the closing clip: this timer, not the end of the animation, decides
// when the menu is dismissed.
constexpr float SlideOutSeconds = 0.3f;
constexpr char CloseClip[] = "caidanguanbidonghua";

// Gives a module's start the shape of a plain function, so that it can be handed to OpenOtherUI
// without a lambda for each screen.
template <class Module>
void Start() {
  GetModule<Module>()->StartModule();
}

}  // namespace

void NewSettingView::InitUI(const OpenSettingOption& option) {
  const BattlePassType season = BattlePassLogic::Instance().CheckBattlePassType();
  closeBtn->ResetButton();
  // Opened from a normal level, home and levels show and the calendar is hidden. Opened from home,
  // home and the calendar are both hidden and levels stays.
  homeRoot->SetActive(!option.isFromHome);
  calRoot->SetActive(!option.isFromHome && !option.isFromNormalGame);
  levelsRoot->SetActive(!option.isFromDCGame);
  battleRoot->SetActive(season == BattlePassType::Opening || season == BattlePassType::ShowResult);
  saveLoadBtnNode->SetActive(PlayerData::Get().Level >= GameConfig::SaveLoadUnlockLevel());
  RedStatus();
  Switches->InitToggleUI();
}

// Runs from InitUI and again from ShowUI, so the badges can catch up without the entries being
// laid out anew.
void NewSettingView::RedStatus() {
  const int unclaimed = AchievementLogic::Instance().UnclaimedCount();
  if (unclaimed > 0) taskNum->SetText(unclaimed);
  taskRed->SetActive(unclaimed > 0);
  cardRed->SetActive(CardMngLogic::Instance().CheckHaveNewCard());
  BattlePassRed->SetActive(BattlePassLogic::Instance().CheckCanShowGetReward());
}

void NewSettingModule::OnOpen() {
  View->InitUI(DataAs<OpenSettingOption>());
  const std::pair<const char*, void (NewSettingModule::*)()> entries[] = {
      {"homeBtn", &NewSettingModule::ClickHome},
      {"shopBtn", &NewSettingModule::ClickShop},
      {"cardBtn", &NewSettingModule::ClickCards},
      {"goalsBtn", &NewSettingModule::ClickGoals},
      {"levelsBtn", &NewSettingModule::ClickLevels},
      {"calBtn", &NewSettingModule::ClickCal},
      {"battlePassBtn", &NewSettingModule::ClickBattlePass},
      {"storeBtn", &NewSettingModule::ClickStore},
      {"helpBtn", &NewSettingModule::ClickHelp}};
  for (const auto& [name, handler] : entries) {
    // Each answers once: opened a second time, the home screen would sweep away its first pop-up.
    const Ref<Button> entry = ButtonNamed(name);
    entry->OnClick(this, [this, entry, handler] {
      entry->Clicked.RemoveAllListeners();
      (this->*handler)();
    });
  }
  // This and the next button do without the one-shot wrapper, since both leave the menu open and
  // may be tapped again.
  ButtonNamed("contactBtn")->OnClick(this, &NewSettingModule::ClickContact);
  ButtonNamed("saveLoadBtn")->OnClick(this, [] { CloudSaveLogic::Instance().openSaveLoadUI(); });
  // A tap beside the menu becomes a click of the close button, so both take the same path.
  ButtonNamed("Mask")->OnClick(this, [this] { View->closeBtn->button->Click(); });
  View->closeBtn->OnClick(this, &NewSettingModule::ClickClose);
}

// Works by stripping listeners that OnOpen added, so it has to be called after the menu has
// opened; the next OnOpen binds them again.
void NewSettingModule::InitGuide() {
  for (const Ref<Button>& entry : View->GetNode()->Find("Entries")->GetAll<Button>())
    entry->Clicked.RemoveAllListeners();
  // The mask passes its taps to this button, so clearing it keeps the mask from closing the menu
  // too.
  View->closeBtn->Clicked.RemoveAllListeners();
  View->cardBtn->OnClick(this, &NewSettingModule::ClickCards);
}

// The handler is copied into the timer's closure, so it may be a temporary of the caller. A null
// one just closes the menu.
void NewSettingModule::OpenOtherUI(Action handler) {
  PlayCloseAnimation();
  ZanTimer::RegisterOnceTime(this, SlideOutSeconds, [this, handler] {
    // Comes before the handler, so that the next screen starts with the menu already gone.
    Dismiss();
    if (handler) handler();
  });
}

// Playing it anew would bring the half-closed menu back.
void NewSettingModule::PlayCloseAnimation() {
  if (Ani()->State() != CloseClip) Ani()->Play(CloseClip);
}

// With neither flag set, as when opened from home, no level is being left and nothing is tracked.
void NewSettingModule::SendLevelQuiteEvent() const {
  const auto option = DataAs<OpenSettingOption>();
  if (option.isFromNormalGame || option.isFromDCGame) LevelQuitTrackEvent{}.Trigger();
}

void NewSettingModule::ClickHome() {
  OpenOtherUI([this] {
    SendLevelQuiteEvent();
    GetModule<MainUIModule>()->StartModule(MainUIModule::Return);
  });
}

void NewSettingModule::ClickLevels() {
  OpenOtherUI([this] {
    SendLevelQuiteEvent();
    GetModule<ChooseCopyMoDule>()->StartModule();
  });
}

void NewSettingModule::ClickCal() {
  OpenOtherUI([] {
    // Needs no look at the option: InitUI activates calRoot just when the menu was opened neither
    // from home nor from a normal level.
    LevelQuitTrackEvent{}.Trigger();
    GetModule<DailyChanllengeModule>()->StartModule();
  });
}

void NewSettingModule::ClickShop() {
  OpenOtherUI([] { Entries::OpenShop(OpenShopUIFrom::MainButton, OpenSimpleShopUIFrom::MainButton); });
}

void NewSettingModule::ClickGoals() {
  // Passes on the menu's own data, so the task screen gets the same OpenSettingOption.
  OpenOtherUI([this] { GetModule<TaskUIModule>()->StartModule(0, Data); });
}

void NewSettingModule::ClickCards() { OpenOtherUI(Start<CardSetsUIModule>); }
void NewSettingModule::ClickBattlePass() { OpenOtherUI(Start<BattlePassModule>); }
void NewSettingModule::ClickHelp() { OpenOtherUI(Start<HelpModule>); }
void NewSettingModule::ClickStore() { OpenOtherUI(GameLogic::OnRestore); }
// The menu stays open.
void NewSettingModule::ClickContact() { FeedbackMail::SendMail(); }
void NewSettingModule::ClickClose() { OpenOtherUI(nullptr); }
