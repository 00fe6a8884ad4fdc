/*
 * Judges the words on the board after a move or a restore, and settles what follows. CheckWordsOK
 * gathers the full words, sorts them, accepts or rejects them, pays for the fresh ones and saves,
 * then starts the animations and completes the level once every word is right. Counters change at
 * once, while the animations run on as routines, and the settlement screen waits for the last
 * celebration. RightList remembers the solved words, which keeps a word from being rewarded twice.
 */
#include "play/board/GameLogicCtrl.h"

#include "core/AudioMng.h"
#include "data/save/StorageHelp.h"
#include "live/challenge/DCData.h"
#include "play/BattleData.h"
#include "play/board/LoadTestDta.h"
#include "play/settlement/SettlementModule.h"
#include "progression/cards/ShowCardGroupEffectModule.h"
#include "shop/offers/OfferRules.h"
#include "track/LevelEvents.h"

namespace {

constexpr int WrongWordsInARowForSpin = 3;
constexpr int WrongWordsInAllForSpin = 5;
constexpr float PauseBeforeClosingWave = 2;

// The first move of a day's first puzzle marks the day as started.
void MarkChallengeStarted() {
  const BattleData& battle = BattleData::Instance();
  if (battle.IsDailyChallenge() && battle.ChallengeIndex == 0) {
    DCData::Get().SetChallengeStar(battle.ChallengeDay, 0);
  }
}

}  // namespace

void GameLogicCtrl::CheckWordsOK(bool checkall, Action over) {
  if (!GamePlaying) return;
  // The board, its payouts and all that the level's end earns reach the disk as one.
  const StorageHelp::Together together;
  if (!checkall) MarkChallengeStarted();

  const Words fresh = JudgeFullWords(checkall);
  ExplainWrongWord();
  for (const std::string& word : fresh) PayOut(word);
  // Not before: a word saved as solved without its payout would leave its neighbours boarded up for good.
  SaveThisLevelArchive();
  if (checkall) return;

  Run(PlayWordSuccessAni(fresh, [this, over] {
    if (over) over();
    EndIfAllCelebrated();
  }));
  // Completion goes by the letters on the board, so it does not wait for the animations started
  // above.
  if (IsFilledIn()) CompleteLevel();
}

// Answers the words that the player has just solved.
GameLogicCtrl::Words GameLogicCtrl::JudgeFullWords(bool checkall) {
  Words fresh;
  for (const std::string& word : InJudgingOrder(RefreshItemType())) {
    if (!CheckSuccessInWord(word)) {
      RejectWord(word, checkall);
      continue;
    }
    RemoveErrorWord(word);
    // Each check looks at all full words again, so a word solved earlier must stop here or it
    // would be counted and paid for twice.
    if (IsJudgedRight(word)) continue;
    RightList.push_back(word);
    // A restored word only enters RightList; the result stays empty, so nothing is paid again.
    if (checkall) continue;
    fresh.push_back(word);
    AcceptWord(word);
  }
  return fresh;
}

void GameLogicCtrl::EndIfAllCelebrated() {
  // Celebrations of different words can overlap, and each ends here. With 10 words, the settlement
  // is started only when allOkNum stands at 10.
  if (allOkNum != std::ssize(Map().wordInfosList)) return;
  Log::Info("游戏结束，通关！！！！");
  Run(GameOverAni(PauseBeforeClosingWave, [] { GetModule<SettlementModule>()->StartModule(); }));
}

// This is more than a query, as RefreshItemType also redraws cells. The word tested is the last
// full one in layout order, not the one typed last, and the position plays no part.
int GameLogicCtrl::CheckWordsOK(Vec2) {
  constexpr int NoFullWord = 2;
  const Words full = RefreshItemType();
  return full.empty() ? NoFullWord : CheckSuccessInWord(full.back());
}

// Answers the full words, and takes the error mark off the cells that are in none.
GameLogicCtrl::Words GameLogicCtrl::RefreshItemType() {
  Words full;
  for (const WordInfo& word : Map().wordInfosList) {
    if (GetWordsNoEnterNum(word.w) == 0) full.push_back(word.w);
  }
  for (const Cell& cell : WordItemCtrlList) {
    const auto holdsCell = [&](const std::string& word) { return cell->Data->BelongsTo(word); };
    if (std::ranges::none_of(full, holdsCell)) cell->Redraw();
  }
  return full;
}

// Right words across, last first; right words down; then the wrong ones.
GameLogicCtrl::Words GameLogicCtrl::InJudgingOrder(const Words& full) const {
  // Right across words A1 and A2, a right down word D1 and a wrong W, met as A1, W, D1, A2, come
  // out as A2, A1, D1, W. With the wrong words last, RightList is already up to date when a
  // penalty reads it, and the combo grows before it breaks.
  Words ordered, wrong;
  for (const std::string& word : full) {
    if (!CheckSuccessInWord(word)) {
      wrong.push_back(word);
    } else if (LoadTestDta::Instance().GetWordInfoByName(word)->IsAcross()) {
      ordered.insert(ordered.begin(), word);
    } else {
      ordered.push_back(word);
    }
  }
  ordered.insert(ordered.end(), wrong.begin(), wrong.end());
  return ordered;
}

void GameLogicCtrl::AcceptWord(const std::string& word) {
  for (const Cell& cell : CellsOf(word)) cell->Data->IsLock = true;
  RightWordTrackEvent{.RightWord = word}.Trigger();
  ++DataContinuouNum;
  TaskComboScoreTrackEvent{.ComboNum = DataContinuouNum}.Trigger();
  if (FeedsCake()) MidWeekGetNum += static_cast<int>(word.size());
  // The combo was raised just above, so three right words in a row earn 1 + 2 + 3 = 6. From the
  // eighth on each earns 8, and in a badge race each earns 1.
  RaceGetNum += IsBadgeRace() ? 1 : std::min(DataContinuouNum, HighestCombo);
}

void GameLogicCtrl::RejectWord(const std::string& word, bool checkall) {
  ErrorItemDatas.emplace(word, CellsOf(word));
  if (NowSelectWords.empty()) return;
  if (checkall) {
    for (const Cell& cell : CellsOf(word)) cell->MarkWrong();
  } else if (NowSeleWordCtrl && NowSeleWordCtrl->Data->BelongsTo(word)) {
    // Older wrong words are still full and come through here on each check; asking for the
    // selected cell keeps them from being punished again.
    PunishWrongWord(word);
  }
}

void GameLogicCtrl::PunishWrongWord(const std::string& word) {
  WrongWordTrackEvent event{.RightWord = word};
  const Cells cells = CellsOf(word);
  for (int i = 0; i < std::ssize(cells); ++i) {
    // A cell shared with a right word through the selected cell is left out of the error
    // animation, which would clash with that word's celebration.
    const bool isCelebrating = std::ranges::any_of(cells[i]->Data->OwnWords, [&](const std::string& other) {
      return IsJudgedRight(other) && NowSeleWordCtrl->Data->BelongsTo(other);
    });
    if (!isCelebrating) cells[i]->PlayErrorAni();
    if (cells[i]->CheckIsCanEnter()) event.ActiveIdxes.push_back(i);
    event.WrongWord += cells[i]->NowWord();
  }
  PlaySound("answer_fail");
  ++WrongCount;
  ++NoClearWrongCount;
  BreakCombo();
  OfferLuckySpin();
  event.Trigger();
}

void GameLogicCtrl::BreakCombo() {
  // A saved combo is spent only when at least one word is solved. The combo and ThisLevelError
  // then stay as they were.
  if (SaveCombo > 0 && !RightList.empty()) {
    GetModule<ShowCardGroupEffectModule>()->StartModule(ShowCardGroupEffectModule::ComboSaved);
    --SaveCombo;
    return;
  }
  ContinuouNum = DataContinuouNum = 0;
  ThisLevelError = true;
}

void GameLogicCtrl::OfferLuckySpin() {
  const bool isForTotal = NoClearWrongCount >= WrongWordsInAllForSpin;
  const bool isDue = isForTotal || WrongCount >= WrongWordsInARowForSpin;
  if (!isDue || !CountsForEvents()) return;
  // The count restarts even if the check below refuses the offer, so the next one for the total
  // takes five more wrong words.
  if (isForTotal) NoClearWrongCount = 0;
  if (GameLogic::CheckLuckySpinCansShow(BattleData::Instance().IsDailyChallenge())) {
    ShowLuckSpinBtn(/*is3wrong=*/!isForTotal);
  }
}

void GameLogicCtrl::PayOut(const std::string& word) {
  switch (Map().LevelType) {
    case LevelType::Goldlevel: return PayGold(word);
    case LevelType::ButterFly: return PayButterFly(word);
    case LevelType::Boardlevel: return RemoveBoardsAcross(word);
    case LevelType::Normal: return;
  }
}
