/*
 * Opens the level-end screen and decides what it shows for a new level, a replay or a daily
 * challenge. OnOpen clears what the last opening left, fills title and panels through InitNormal
 * or InitDC, and then starts the sections and the video offer, which depend on that. The newest
 * dot or star is left dark at first; PlayNowLevelAni lights it when the clip calls for it. The
 * static checks keep no state and work from BattleData and the player's saved level.
 */
#include "play/settlement/SettlementModule.h"

#include "core/AudioMng.h"
#include "data/tables/LevelTables.h"
#include "play/BattleData.h"
#include "play/PlayRules.h"
#include "play/board/GameLogicCtrl.h"
#include "play/chapters/ChooseCopyMoDule.h"
#include "play/settlement/BattlePassSection.h"
#include "play/settlement/MidWeekSection.h"
#include "play/settlement/RaceSection.h"

namespace {

constexpr float ConfettiDelay = 0.5f;

}  // namespace

SettlementModule::SettlementModule()
    : ScreenModule("UI/Settlement",
                   {.openClip = "jiesuandonghua", .playsOpenSound = false, .preloads = true}) {}

// Defined here, where the section classes are complete: the header only declares them, and
// unique_ptr needs the full type to delete.
SettlementModule::~SettlementModule() = default;

void SettlementModule::OnLoaded() {
  battlePass_ = std::make_unique<BattlePassSection>(*View);
  Ani()->OnEvent("PlayNowLevelAni", this, &SettlementModule::PlayNowLevelAni);
}

void SettlementModule::OnOpen() {
  IsCanCtrl = true;
  IsWatchRewordVideo = false;
  // AniPause may have left the clip at speed 0.
  Ani()->SetSpeed(1);
  View->Reset();
  DOTimer::Delay(this, "", ConfettiDelay, [this] { View->Effect->SetActive(true); });
  PlaySound("level_clear");

  // Only a chapter end fills this list, so cards from an earlier opening would otherwise be
  // revealed again.
  getitemdatalist.clear();
  if (BattleData::Instance().IsDailyChallenge()) {
    InitDC();
  } else {
    InitNormal();
  }
  InitSections();
  CheckWatchVideoBtnShow();

  GameEventManager::cashChangeAction.Subscribe(this, &SettlementModule::SetCashText);
  // The old amount and not the balance, which already holds a chapter reward whose coins have yet
  // to fly.
  SetCashText(BattleData::Instance().OldCash);
  View->ContinueBtn->OnClick(this, &SettlementModule::OnContinuePressed);
  View->WatchBtn->OnClick(this, &SettlementModule::OnWatchPressed);
}

void SettlementModule::GameOer() {
  // Without a view there are no listeners to take off.
  if (!View) return;
  View->ContinueBtn->Clicked.RemoveAllListeners();
  View->WatchBtn->Clicked.RemoveAllListeners();
}

void SettlementModule::InitNormal() {
  const bool IsThisChapterEndLevel = GameLogic::CheckNowLevelIsEnd();
  if (IsThisChapterEndLevel) getitemdatalist = GameLogicCtrl::Get().GetCard;
  View->ChangeTitleIamge(IsThisChapterEndLevel ? SettlementView::Title::Chapter
                                               : SettlementView::Title::Level);
  View->Continuetext->SetText("Continue");
  ShowChapterPanel();
}

// A replay shows neither the chapter's reward nor its progress.
void SettlementModule::ShowChapterPanel() {
  const BattleData& battle = BattleData::Instance();
  if (!CheckIsEnterCopy()) return;
  if (GameLogic::CheckNowLevelIsEnd()) {
    View->ChapterReword->SetActive(CheckCanShowReword());
    View->ChatperGold->SetText(fmt::format("+{}", battle.ThisGetCash));
    return;
  }
  const ChapterElement& chapter = *battle.NowChallengeChapter;
  constexpr int AllSolved = std::numeric_limits<int>::max();
  // In a chapter that begins at level 41, level 43 has index 2: two dots are lit now, and PlayDot
  // lights the third. Outside the chapter last played, the huge count lights the whole row.
  View->InitChapterPanel(
      chapter, CheckCanShowReword() ? GetNowLevelInChapterIndex(chapter, *battle.NowLevelData) : AllSolved);
}

void SettlementModule::InitDC() {
  View->ChangeTitleIamge(IsDayOver() ? SettlementView::Title::DCOver : SettlementView::Title::DCWin);
  View->Continuetext->SetText(IsDayOver() ? "Back" : "Continue");
  View->ShowChallenge(BattleData::Instance().ChallengeDay, IsDayOver());
}

void SettlementModule::PlayNowLevelAni() {
  const BattleData& battle = BattleData::Instance();
  if (battle.IsDailyChallenge()) {
    View->StartRoutine(View->Setdcstaranimator(battle.ChallengeDay, IsDayOver()));
  } else if (CheckCanShowReword() && CheckIsEnterCopy() && !GameLogic::CheckNowLevelIsEnd()) {
    View->PlayDot(GetNowLevelInChapterIndex(*battle.NowChallengeChapter, *battle.NowLevelData));
  }
}

bool SettlementModule::IsDayOver() {
  const BattleData& battle = BattleData::Instance();
  // The index counts from 0: of five puzzles the last has index 4, and 4 + 1 reaches 5. An empty
  // list counts as over too.
  return battle.ChallengeIndex + 1 >= std::ssize(battle.DCLevelList);
}

bool SettlementModule::CheckIsEnterCopy() { return GameLogic::CheckNowLevelIsLastLevel(); }
bool SettlementModule::CheckIsEndChapter() { return GameLogic::CheckNowLevelIsEnd() && CheckIsEnterCopy(); }

bool SettlementModule::CheckCanShowReword() {
  const std::shared_ptr<const LevelElement> level = BattleData::Instance().NowLevelData;
  const auto chapter = level ? ChooseCopyMoDule::CheckThisCopyIsChapter(*level) : nullptr;
  // The saved level is the one to play next: at 44, level 43 was finished last.
  const int finishedLast = PlayerData::Get().Level - 1;
  return chapter && chapter->Holds(finishedLast);
}

int SettlementModule::GetNowLevelInChapterIndex(const ChapterElement& chapter, const LevelElement& level) {
  // For -1, InitChapterPanel lights no dot and PlayDot does nothing.
  return chapter.Holds(level.Id) ? level.Id - chapter.BeginLevel : -1;
}
