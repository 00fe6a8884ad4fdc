// Gold cells and the butterfly. Their picks never take the last of several candidates; correcting that
// would move the gold on every level, as the picks repeat from the level's id.

#include "play/board/GameLogicCtrl.h"

#include "core/DOTimer.h"
#include "data/save/PlayerData.h"
#include "play/BattleData.h"
#include "progression/cards/CardMngLogic.h"
#include "track/LevelEvents.h"
#include "ui/DailyDestory.h"
#include "ui/EffectSortLayer.h"
#include "ui/TopCanvasManager.h"

namespace {

using Cell = GameLogicCtrl::Cell;
using Cells = GameLogicCtrl::Cells;

// An upper limit: a level with fewer free cells gets less gold.
constexpr int GoldCells = 5;
constexpr int CoinsPerGoldCell = 2;
constexpr int CoinsPerButterFly = 3;
constexpr int GoldBurstOrder = 2;
constexpr float GoldBurstSeconds = 2;
constexpr float TakeOffDelay = 0.5f;
constexpr float TakeOffDelayPerLetter = 0.04f;
constexpr float LandingSeconds = 1;

// The list must not be empty, which both callers check first. A single candidate gives the range 0
// to 0 and is picked.
Cell Pick(Corvane::Random& random, const Cells& cells) {
  return cells[random.Range(0, static_cast<int>(cells.size()) - 1)];
}

}  // namespace

void GameLogicCtrl::ChooseGoldReward() {
  std::vector<WordInfo>& words = Map().wordInfosList;
  // Shuffles the level's own list, not a copy. Indexes into it, such as those GetLockBoard reads,
  // stand for other words afterwards.
  R.Shuffle(words);
  for (int i = 0; i < GoldCells; ++i) {
    // Goes round the words: with 3 of them the five searches start at 0, 1, 2, 0 and 1. The level
    // must have at least one word.
    const Cells candidates = GetOneGoldItem(words, i % static_cast<int>(words.size()));
    // An empty answer means that no word has a free cell left, so further rounds would find none
    // either.
    if (candidates.empty()) return;
    Pick(R, candidates)->Decorate(LevelType::Goldlevel);
  }
}

// The free cells of the first word from `index` on that has any. Crossings are a last resort.
Cells GameLogicCtrl::GetOneGoldItem(const std::vector<WordInfo>& words, int index) const {
  // All words are tried without their crossings before any crossing is considered.
  for (const bool allowsCrossings : {false, true}) {
    const auto isFree = [&](const WordItemCtrl& cell) {
      return cell.IsEmpty() && cell.Data->Type == LevelType::Normal &&
             (allowsCrossings || !cell.Data->IsCrossing());
    };
    for (size_t step = 0; step < words.size(); ++step) {
      Cells cells = Where(CellsOf(words[(index + step) % words.size()].w), isFree);
      if (!cells.empty()) return cells;
    }
  }
  return {};
}

// Answers the coins held before, which the counter goes on showing until the flight arrives.
int GameLogicCtrl::AddCellCoins(int amount) {
  PlayerData& player = PlayerData::Get();
  // Must be read before the coins are added, as it is the amount the counter starts from.
  const int before = player.Cash;
  BattleData::Instance().OldCash = before;
  player.AddCash(amount, /*refreshall=*/true);
  SetCashChange(before);
  return before;
}

void GameLogicCtrl::PayGold(const std::string& word) {
  const Cells gold =
      Where(CellsOf(word), [](const WordItemCtrl& cell) { return cell.Data->Type == LevelType::Goldlevel; });
  if (gold.empty()) return;
  const int reward = CardMngLogic::Instance().BackGoldLevelReward(CoinsPerGoldCell);
  // The whole sum is added at once, while each cell reports its own share. Three cells at 2 coins
  // add 6 and trigger three events of 2; the first two flights carry 0 and the last carries 6.
  const int total = reward * static_cast<int>(gold.size());
  const int before = AddCellCoins(total);
  for (const Cell& cell : gold) {
    CoinRewardTrackEvent{.RewardCash = reward}.Trigger();
    cell->Decorate(LevelType::Normal);
    // The counter moves once, when the last coin lands.
    FlyCellCoin(cell, cell == gold.back() ? total : 0, before);
  }
}

void GameLogicCtrl::FlyCellCoin(const Cell& cell, int amount, int before) {
  TopCanvasManager::Instance().PlayCoinFly(cell, View->GoldItem, View->CashText, amount, /*over=*/{},
                                           /*coinnum=*/1, before);
  CreateShowGoldEffect(cell->GetNode()->WorldPosition());
}

void GameLogicCtrl::CreateShowGoldEffect(Vec2 worldPosition) {
  // The burst hangs from the top canvas, not from the cell, and is removed after 2 s.
  const Ref<Node> top = TopCanvasManager::Instance().GetNode();
  const Ref<Node> burst = Views::Instantiate("Prefab/Effect/GoldShowEffect", top);
  const Ref<EffectSortLayer> sorting = burst->Add<EffectSortLayer>();
  sorting->ThisCanvas = burst;
  sorting->HightLayer = GoldBurstOrder;
  sorting->parentCanvas = top;
  burst->SetWorldPosition(worldPosition);
  DailyDestory::After(burst, GoldBurstSeconds);
}

void GameLogicCtrl::PayButterFly(const std::string& word) {
  // Kept in a local because ChooseButtFly below moves the member on to the next cell or clears it.
  const Cell cell = NowButtFlySeleWordCtrl;
  // Solving a word without the butterfly neither pays nor moves it.
  if (!cell || !cell->Data->BelongsTo(word)) return;
  const int reward = CardMngLogic::Instance().BackButterFlyReward(CoinsPerButterFly);
  const int before = AddCellCoins(reward);
  ButterflyRewardTrackEvent{.RewardCash = reward}.Trigger();
  FlyCellCoin(cell, reward, before);
  // The take-off waits longer for longer words: 4 * 0.04 + 0.5 = 0.66 s for 5 letters.
  ChooseButtFly((word.size() - 1) * TakeOffDelayPerLetter + TakeOffDelay);
}

// With no cell left, the butterfly leaves the board.
Cell GameLogicCtrl::GetNextButterFlyPos() {
  const Cells open = Where(WordItemCtrlList, &WordItemCtrl::CheckIsCanEnter);
  const Cells single = Where(open, [](const WordItemCtrl& cell) { return !cell.Data->IsCrossing(); });
  // The first tier with any cell wins: empty cells outside crossings, then other enterable ones
  // outside crossings, then any enterable cell.
  for (const Cells& tier : {Where(single, &WordItemCtrl::IsEmpty), single, open}) {
    if (!tier.empty()) return Pick(R, tier);
  }
  // Clears the member as well, so that PayButterFly finds no butterfly from then on.
  if (const Cell last = std::exchange(NowButtFlySeleWordCtrl, nullptr)) last->Decorate(LevelType::Normal);
  return nullptr;
}

void GameLogicCtrl::ChooseButtFly(float waittime) {
  if (const Cell next = GetNextButterFlyPos()) Run(FlyBuuter(next, /*isfirst=*/false, waittime));
}

Task<> GameLogicCtrl::FlyBuuter(Cell cell, bool isfirst, float waitime) {
  ButerFlyEnd = false;
  // The old cell has to be reset before the member is overwritten, and before the new type is set,
  // so that the order also holds if both are the same cell. Unless this is the first flight, there
  // must be a current cell.
  if (!isfirst) NowButtFlySeleWordCtrl->Decorate(LevelType::Normal);
  NowButtFlySeleWordCtrl = cell;
  cell->Data->Type = LevelType::ButterFly;
  cell->IsplayingBorken = true;
  // Saved before the waits, so a level left during the flight already has the butterfly at its new
  // place.
  SaveThisLevelArchive();
  Log::Info("获取到下一个{}", cell->GetNode()->Name());

  co_await DOTimer::WaitFor(View, "waitwordover", waitime);
  cell->LandButterFly();
  co_await DOTimer::WaitFor(View, "butterfly", LandingSeconds);
  FlyEnd();
}

void GameLogicCtrl::FlyEnd() {
  // The member may have been cleared during the waits, when no cell was left for the butterfly.
  // The flight is marked as ended in either case.
  if (NowButtFlySeleWordCtrl) NowButtFlySeleWordCtrl->Redraw();
  ButerFlyEnd = true;
}

void GameLogicCtrl::RefreshButterFly() {
  for (const Cell& cell : WordItemCtrlList) cell->RefreshButterFly();
}
