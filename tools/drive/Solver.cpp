/*
 * Plays the game through its own screens by tapping nodes, and reads the board's state to choose
 * the taps. PressOnUntil does the travelling: it waits for a condition and, between waits, lets
 * MoveOn tap the best-ranked control of the screen in front. The Reach functions and SolveBoard
 * each give it a goal of their own, and PlayBoard runs a level by calling them in order. MakeMoves
 * does without it and gives up quietly.
 */
#include "drive/Solver.h"

#include "drive/Game.h"
#include "drive/Player.h"
#include "drive/Sight.h"
#include "play/board/GameLogicCtrl.h"
#include "play/home/MainUIModule.h"
#include "services/settings/NewSettingModule.h"

namespace drive::Solver {
namespace {

using Cell = GameLogicCtrl::Cell;

// For the whole way to a goal; a new screen on the way does not renew it.
constexpr double PatienceSeconds = 180;
constexpr double PauseSeconds = 0.4;

// Pieces of the names of the buttons that lead on, best first.
constexpr std::string_view WaysOn[] = {"startgame", "gotit", "continue", "close", "skip",
                                       "nobtn",     "later", "cancel",   "okbtn", "confirm",
                                       "backbtn",   "claim", "collect",  "get",   "back"};
// These would spend money, or leave the game.
constexpr std::string_view Detours[] = {"buy", "watch", "video", "shop", "restore", "share", "link"};

const GameLogicCtrl& Board() { return GameLogicCtrl::Get(); }
bool IsOn(std::string_view screen) { return Game::ScreenName() == screen; }
bool IsBoardInFront() {
  return Board().IsOpen() && Sight::IsInFront(Board().View->MenuBtn) && !IsOn("GuideUI");
}

bool WaitsForMove() {
  return IsBoardInFront() && Board().AcceptsInput() && !Board().View->ChooseFly->IsActive();
}

bool TapIfReachable(const NodeRef& node) {
  const std::optional<Vec2> point = Sight::TapPoint(node);
  if (point) Player::TapAt(*point);
  return point.has_value();
}

// Lower is better: "CloseBtn" gets 3, the place of "close" in the list, a name with no known piece
// 15, and "ShopCloseBtn" 16, since a detour outweighs any way on.
size_t Rank(const Ref<Node>& target) {
  const std::string name = Strings::Lower(target->Name());
  const auto isInName = [&](std::string_view piece) { return Strings::Contains(name, piece); };
  // A guide's background is the last resort: what it points at comes first.
  const bool isLastResort = name == "thisbg" || std::ranges::any_of(Detours, isInName);
  return isLastResort ? std::size(WaysOn) + 1 : std::ranges::find_if(WaysOn, isInName) - WaysOn;
}

std::vector<Ref<Node>> PlayButtons() {
  std::vector<Ref<Node>> nodes = Sight::ActiveNodes();
  std::erase_if(nodes, [](const Ref<Node>& node) {
    const bool leadsOn = node->Name() == "StartGame" || node->Name() == "ContinueBtn";
    return !leadsOn || !Sight::IsControl(node) || !Sight::TapPoint(node);
  });
  return nodes;
}

// Taps what leads on from the screen in front. If that has not helped for a while, tries the next best.
void MoveOn(int attempt) {
  constexpr int AttemptsPerTarget = 12;
  std::vector<Ref<Node>> targets = IsOn("MainUI") || IsOn("Settlement") ? PlayButtons() : Sight::Targets();
  if (targets.empty()) return;
  // Stable, so controls of equal rank keep their order and `attempt` walks through them
  // predictably.
  std::ranges::stable_sort(targets, {}, Rank);
  // Attempts 0 to 11 tap the first, 12 to 23 the second, and after the last it starts over.
  Player::Tap(targets[attempt / AttemptsPerTarget % targets.size()]);
}

void PressOnUntil(const std::function<bool()>& isThere, std::string_view goal) {
  const double deadline = Clock::Real() + PatienceSeconds;
  std::string screen;
  for (int attempt = 0; !Player::WaitUntil(isThere, PauseSeconds); ++attempt) {
    if (!IsOn(screen)) {
      screen = Game::ScreenName();
      // A new screen starts again with its best control.
      attempt = 0;
    }
    if (Clock::Real() > deadline) throw Error("expected to reach {}, but is stuck on {}", goal, screen);
    // A board in front is left alone: it is either busy, or its moves are up to the caller.
    if (!IsBoardInFront()) MoveOn(attempt);
  }
}

template <class Predicate>
Cell FirstCell(Predicate predicate) {
  const auto found = std::ranges::find_if(Board().WordItemCtrlList, predicate);
  return found == Board().WordItemCtrlList.end() ? nullptr : *found;
}

Ref<Node> NextTap() {
  // The order matters: a wrong cell is tapped before all else, then the letter for a selected
  // empty cell, and only without one is a new cell chosen.
  if (const Cell wrong = FirstCell([](const Cell& cell) { return cell->GetNowType() == CellState::Wrong; })) {
    return wrong->GetNode();
  }
  const Cell selected = Board().NowSeleWordCtrl;
  if (selected && selected->IsEmpty()) return Board().ChooseItemCtrlsList.at(selected->Data->Word)->GetNode();
  const Cell open = FirstCell([](const Cell& cell) { return cell->IsEmpty() && !cell->IsCovered(); });
  if (!open) throw Error("expected an open cell on the unfinished board");
  return open->GetNode();
}

}  // namespace

void SolveBoard() {
  if (!Board().IsOpen() || !Board().GamePlaying) throw Error("expected a board in play");
  constexpr size_t MostTapsPerCell = 4;
  // A board of 10 cells gets 40 taps. The budget is checked after GamePlaying, so the tap that
  // ends the board may be the last one.
  for (size_t tapsLeft = Board().WordItemCtrlList.size() * MostTapsPerCell;; --tapsLeft) {
    PressOnUntil([] { return WaitsForMove() || !Board().GamePlaying; }, "the board");
    if (!Board().GamePlaying) return;
    if (tapsLeft == 0) throw Error("the board does not take its letters");
    Player::Tap(NextTap());
  }
}

void ReachBoard() {
  // A guide may play the whole board, so its first step counts as there.
  PressOnUntil([] { return WaitsForMove() || (Board().IsOpen() && Board().GamePlaying && IsOn("GuideUI")); },
               "a board");
}

void ReachLevelEnd() {
  PressOnUntil([] { return IsOn("Settlement"); }, "level end");
}

void PlayBoard() {
  // SolveBoard throws unless a board is in play, so this has to come first.
  ReachBoard();
  SolveBoard();
  ReachLevelEnd();
}

void ReachHome() {
  const auto isHome = [] { return IsOn("MainUI") && GetModule<MainUIModule>()->CanCtrl; };
  const double deadline = Clock::Real() + PatienceSeconds;
  while (Clock::Real() < deadline) {
    // Stops at a board too, since PressOnUntil does not touch one; from there the way home leads
    // through the menu.
    PressOnUntil([&] { return isHome() || WaitsForMove(); }, "home");
    if (isHome()) return;
    if (!TapIfReachable(Board().View->MenuBtn)) continue;
    Player::Wait(PauseSeconds);
    if (IsOn("NewSetting")) TapIfReachable(GetModule<NewSettingModule>()->View->GetNode()->Find("homeBtn"));
    Player::Wait(PauseSeconds);
  }
  throw Error("expected to reach home, but the board's menu does not lead there");
}

void MakeMoves(size_t count) {
  for (size_t move = 0; move < count; ++move) {
    // NextTap reads the board, so the wait must come first; when the board is not ready in time,
    // the remaining moves are dropped without an error.
    if (!Player::WaitUntil(WaitsForMove, PauseSeconds) || !TapIfReachable(NextTap())) return;
  }
}

}  // namespace drive::Solver
