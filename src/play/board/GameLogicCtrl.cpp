/*
 * Opens a level on the board and brings every part of it to a known state. StartModule reads the
 * map, seeds the random numbers, shows the view and hands over to InitGame, which clears the last
 * level's state before it restores an archive or lays out a fresh board. Only then are the
 * displayed counters, buttons and start pop-ups brought in line with the result. The order matters
 * throughout, because the screen and its fields are reused from level to level.
 */
#include "play/board/GameLogicCtrl.h"

#include "core/GameEventManager.h"
#include "data/tables/LevelTables.h"
#include "live/midweek/MidWeekActivityData.h"
#include "play/BattleData.h"
#include "play/PlayRules.h"
#include "play/board/LoadTestDta.h"
#include "play/home/MainUIModule.h"
#include "progression/cards/CardMngLogic.h"
#include "progression/tutorial/TutorialRules.h"
#include "shop/ads/AdRules.h"
#include "track/LevelEvents.h"
#include "ui/PopupOrderManager.h"
#include "ui/TSUIManager.h"

namespace {

// Its tutorial lets the player choose the first cell.
constexpr int FreeChoiceLevel = 2;

BattleData& Battle() { return BattleData::Instance(); }

bool IsRegularLevel(int id) { return !Battle().IsDailyChallenge() && Battle().NowLevelData->Id == id; }

void ReportLevelStart() {
  LevelStartTrackEvent event;
  GameLogic::DescribeChallenge(event);
  event.Trigger();
}

}  // namespace

void GameLogicCtrl::StartModule(int, std::any) {
  // The map is read before the view is shown, so a level that cannot be read never appears half
  // built. The steps below also rely on the level or puzzle pointer that LoadMap has checked.
  if (!LoadMap()) return LeaveUnreadableLevel();
  SetSeed();
  ShowView();
  InitGame();
  CheckShowRemindFlash();
  CheckX3Canshow();
}

void GameLogicCtrl::GameOer() {
  if (!View) return;
  for (const auto* button :
       {&View->MenuBtn, &View->Movie, &View->TsBtn, &View->ShopPackegeBtn, &View->ShopBtn}) {
    (*button)->Clicked.RemoveAllListeners();
  }
}

// The try covers the whole body, so an Error from the calls in it also ends as a log line and
// false, which sends the player home.
bool GameLogicCtrl::LoadMap() try {
  cellsByWord_.clear();
  LoadTestDta& model = LoadTestDta::Instance();
  if (Battle().IsDailyChallenge()) {
    const DCLevelElement* puzzle = Battle().DCNowLevelData();
    if (!puzzle) throw Error("expected a puzzle left in the day's challenge");
    model.SetLevelData(puzzle->Map());
  } else {
    if (!Battle().NowLevelData) throw Error("expected a level chosen before the board opens");
    model.SetLevelData(Battle().NowLevelData->Map());
    // Dropping the special kind here turns off its set-up in StartFresh and its rewards in PayOut,
    // as both go by LevelType.
    if (!GameLogic::CheckNowLevelIsLastLevel()) model.Data.LevelType = LevelType::Normal;
  }
  model.GetWordDatList();
  return true;
} catch (const Error& error) {
  Log::Error("The level cannot start: {}", error.what());
  return false;
}

void GameLogicCtrl::LeaveUnreadableLevel() {
  GamePlaying = false;
  // The failure comes before ShowView, so there is a view to remove only if one was still up.
  if (View) RemoveView();
  GetModule<MainUIModule>()->StartModule();
  TSUIManager::Instance().ShowTS("This level could not be loaded.", TSType::Plain);
}

void GameLogicCtrl::SetSeed() {
  // The seed is the level's own id, so the draws from R start the same way each time that level is
  // opened.
  R = Corvane::Random(Battle().IsDailyChallenge() ? Battle().DCNowLevelData()->Id
                                                  : Battle().NowLevelData->Id);
}

void GameLogicCtrl::InitGame() {
  ResetLevelState();
  ResetView();
  ShowTitles();
  ReportLevelStart();
  SubscribeToEvents();
  RefreshRemind();
  RefreshFireCount();
  ShowCash(View->CashText);

  IsLevelArchive = CanRestore();
  if (IsLevelArchive) {
    Restore();
  } else {
    StartFresh();
  }
  // The trailing copies are taken after the restore. Taken earlier they would hold 0, and the
  // animations would start from there instead of from the restored totals.
  ContinuouNum = DataContinuouNum;
  ShowRaceGetNum = RaceGetNum;
  ShowMidWeekGetNum = MidWeekGetNum;

  ShowAidButtons();
  Run(CheckWatchVideoUpdate());
  CloseLockBoard();
  RefresMedalBtn(RaceGetNum);
  RefresMidWeekCakelBtn(MidWeekGetNum);
  BindButtons();
  // A caller that set the speed to 0 beforehand shows its own pop-ups, and these must not open on
  // top of them.
  if (View->ani->Speed() == 1) ShowStartPopups();
}

void GameLogicCtrl::ResetLevelState() {
  Battle().ThisGetCash = 0;
  // IsNewLevel compares the level on the board with this snapshot, so a later rise of the player's
  // level does not turn a running level into a replay.
  Nowlevel = PlayerData::Get().Level;
  WeekActivityType = CountsForMidWeek() ? MidWeekActivityData::Get().MidWeekType : MidWeekKind::None;
  GamePlaying = ButerFlyEnd = true;
  // With iscan false the board takes no input yet, although GamePlaying is already true;
  // AcceptsInput needs both.
  iscan = GetMidReward = ThisLevelError = false;
  UpSortLayer = allOkNum = WrongCount = NoClearWrongCount = DataContinuouNum = 0;
  RaceGetNum = MidWeekGetNum = BattlePassGetNum = 0;
  GotRaceStage = false;
  HintsInFlight.clear();
  NowSeleWordCtrl = NowButtFlySeleWordCtrl = nullptr;
  NowSelectWords.clear();
  WordItemCtrlList.clear();
  cellsByWord_.clear();
  RightList.clear();
  ErrorItemDatas.clear();
  BoardNumDic.clear();
  OpenLockAniList.clear();
  GetCard.clear();
}

// Nothing that the last level left running may reach this one.
void GameLogicCtrl::ResetView() {
  // Routines stop before the effects are cleared, or one of them could launch a new effect after
  // the loop has passed.
  View->GetNode()->StopAllRoutines();
  for (const Ref<Node>& flying : View->moveeffectparent->Children()) {
    // The tween goes first, so that it is not left moving a destroyed node.
    Tweens::Kill(flying);
    flying->Destroy();
  }
  for (const Ref<Node>& burst : View->remindparent->Children()) burst->SetActive(false);
  // Only their copies are ever shown.
  for (const auto* effect : {&View->Effect, &View->OverEffect, &View->MedalEffect, &View->CakeEffect}) {
    (*effect)->SetActive(false);
  }
  StopMarker();
  RefreshRedStatus();
  GameLogic::ShowVideoBonus(View->ShowMoreCash);
  View->ani->Play("StartAni");
  View->ChooseFly->SetScale(UpdataStartPointPos());
  ParkSideButtons();
}

void GameLogicCtrl::ShowTitles() {
  const BattleData& battle = Battle();
  View->LevelMsg->SetEnabled(!battle.IsDailyChallenge());
  View->DCshowPanel->SetActive(battle.IsDailyChallenge());
  if (battle.IsDailyChallenge()) {
    View->TsMsg->SetText(battle.DCNowLevelData()->Theme);
    View->DCshowMSG->SetText(battle.ChallengeDay.ToString("MMM d"));
    // The index counts from 0, so the first of three puzzles reads "1/3".
    View->DCProgress->SetText(fmt::format("{}/{}", battle.ChallengeIndex + 1, battle.DCLevelList.size()));
  } else {
    View->TsMsg->SetText(battle.NowLevelData->Theme);
    View->LevelMsg->SetText(fmt::format("Level {}", battle.NowLevelData->Id));
  }
}

void GameLogicCtrl::SubscribeToEvents() {
  GameEventManager::hintChangeAction.Subscribe(this, &GameLogicCtrl::RefreshRemind);
  GameEventManager::FireChangeAction.Subscribe(this, &GameLogicCtrl::RefreshFireCount);
  GameEventManager::NewGetComboSaveEffect.Subscribe(this, &GameLogicCtrl::InitComboSave);
  GameEventManager::ButterFlyMoreRewardEffect.Subscribe(this, &GameLogicCtrl::RefreshButterFly);
}

void GameLogicCtrl::StartFresh() {
  AdoptEventKinds();
  // The grids come first, because the special kinds below choose among the cells laid out here.
  InitWordMatrix();
  InitCHooseMatrix();
  const bool isFreeChoice = IsRegularLevel(FreeChoiceLevel) && GameLogic::CheckGuideCanShow(FreeChoiceLevel);
  // While the free-choice tutorial is due, no cell is selected and no gold, boards or butterfly
  // are set up.
  if (!isFreeChoice) {
    if (IsLevelOf(LevelType::Goldlevel)) ChooseGoldReward();
    if (IsLevelOf(LevelType::Boardlevel)) LockBoard();
    if (IsLevelOf(LevelType::ButterFly)) NowButtFlySeleWordCtrl = GetNextButterFlyPos();
    FintFirstChoose();
  }
  // Last, as it saves the archive: the new digest must not be stored with the last level's cells.
  InitComboSave();
}

void GameLogicCtrl::InitComboSave() {
  // The save is set and not added up, so repeated events never give more than one.
  SaveCombo = CardMngLogic::Instance().CheckCanContinue() ? 1 : 0;
  // The event that also calls this can arrive when no level is in play, and then there is no board
  // to store.
  if (GamePlaying) SaveThisLevelArchive();
}

// Each aid appears with the level that presents it.
void GameLogicCtrl::ShowAidButtons() {
  const auto isKnown = [](Aid::Kind kind) {
    // The level that presents an aid already counts: an aid with tutorial level 12 is shown from
    // level 12 on. Daily challenges show both aids whatever the player's level.
    return Battle().IsDailyChallenge() || Battle().NowLevelData->Id >= Aid(kind).TutorialLevel();
  };
  View->TsBtn->SetActive(isKnown(Aid::Kind::Hint));
  View->FireBtn->SetActive(isKnown(Aid::Kind::SuperHint));
}

void GameLogicCtrl::BindButtons() {
  BindWhilePlaying(View->ShopBtn, &GameLogicCtrl::OnShopPressed);
  BindWhilePlaying(View->MenuBtn, &GameLogicCtrl::OpenMenu);
  BindWhilePlaying(View->TsBtn, &GameLogicCtrl::OnHintPressed);
  BindWhilePlaying(View->FireBtn, &GameLogicCtrl::OnSuperHintPressed);
  BindWhilePlaying(View->Movie, &GameLogicCtrl::OpenVideoOffer);
  BindWhilePlaying(View->ShopPackegeBtn, &GameLogicCtrl::OpenLimitedSale);
  BindWhilePlaying(View->MedalBtn, &GameLogicCtrl::OpenRace);
  BindWhilePlaying(View->CakeBtn, &GameLogicCtrl::OpenMidWeek);
  BindWhilePlaying(View->LuckSpin, &GameLogicCtrl::OpenLuckySpin);
}

void GameLogicCtrl::BindWhilePlaying(const Ref<Button>& button, void (GameLogicCtrl::*handler)()) {
  // Input is tested at each press, not when the button is bound, so a button goes quiet while the
  // board is busy and works again afterwards.
  button->OnClick(this, [this, handler] {
    if (AcceptsInput()) (this->*handler)();
  });
}

void GameLogicCtrl::ShowStartPopups() {
  GameEventManager::ShopPacShakeAction.Subscribe(this, &GameLogicCtrl::ShakeShopPacBtn);
  // The start animation stands still while pop-ups are open; the callback sets it going again.
  SetAniSpeed(0);
  PopupOrderManager::CheckCanShowTips(PopupOccasion::LevelStart, [self = Ref(this)] {
    // The board may be gone by the time the last pop-up closes.
    if (!self) return;
    self->SetAniSpeed(1);
    self->CheckShopGiftBtnOpen();
  });
}

bool GameLogicCtrl::IsNewLevel() const {
  // With the player at level 12, level 12 is new and level 7 is a replay. The pointer is tested
  // because a daily challenge can run without a chosen level.
  return Battle().NowLevelData && Battle().NowLevelData->Id == Nowlevel;
}

bool GameLogicCtrl::CountsForEvents() const { return Battle().IsDailyChallenge() || IsNewLevel(); }

void GameLogicCtrl::SetAniSpeed(float speed) {
  if (View) View->ani->SetSpeed(speed);
}

void GameLogicCtrl::RefreshRedStatus() {
  if (View) View->ShowUI();
}

// Needs a view, so call it only after ShowView. The routine also ends when ResetView stops all
// routines for the next level.
void GameLogicCtrl::Run(AnyTask routine) { View->StartRoutine(std::move(routine)); }
