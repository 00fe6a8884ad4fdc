#include "data/save/PlayerData.h"
#include "drive/Driver.h"
#include "drive/Monkey.h"
#include "drive/Player.h"
#include "drive/Solver.h"

namespace drive {
namespace {

constexpr int ActionsPerRound = 200;
constexpr int LevelsPerSitting = 8;
constexpr int ActionsPerErrand = 30;
// Not half a day, so that the sittings drift through all its hours.
constexpr double SecondsBetweenSittings = 11 * 60 * 60;

int Level() { return PlayerData::Get().Level; }

// The proof that the player is not stuck: from wherever the game is, the next levels can be won.
void Advance(Driver& driver, int levels) {
  const int goal = Level() + levels;
  // A pop-up's button may lead into the three puzzles of a daily challenge first.
  constexpr int MostDetours = 8;
  Solver::ReachHome();
  for (int boardsLeft = levels + MostDetours; Level() < goal; --boardsLeft) {
    if (boardsLeft == 0) throw Error("boards are finished, but the level stays {}", Level());
    const int before = Level();
    Solver::PlayBoard();
    if (Level() == before) Solver::ReachHome();
  }
  driver.Books().Check();
}

Json Monkey(Driver& driver, Arguments& arguments) {
  return {{"screens", RunMonkey(driver, arguments.TakeInt("a count"))}};
}

Json Ordeal(Driver& driver, Arguments& arguments) {
  std::set<std::string> screens;
  for (int left = arguments.TakeInt("a count"); left > 0; left -= ActionsPerRound) {
    screens.merge(RunMonkey(driver, std::min(left, ActionsPerRound)));
    Advance(driver, 1);
  }
  return {{"level", Level()}, {"screens", screens}};
}

// The monkey between sittings stands for a player's errands: hints, claims, purchases, spins and packs.
Json Career(Driver& driver, Arguments& arguments) {
  const int last = arguments.TakeInt("a level");
  while (Level() <= last) {
    Advance(driver, std::min(LevelsPerSitting, last + 1 - Level()));
    Solver::ReachBoard();
    RunMonkey(driver, ActionsPerErrand);
    Solver::ReachHome();
    RunMonkey(driver, ActionsPerErrand);
    Player::StayAway(SecondsBetweenSittings);
  }
  return {{"level", Level()},
          {"now", DateTime::Now().ToIso()},
          {"gained", driver.Books().Gained()},
          {"spent", driver.Books().Spent()}};
}

const CommandTable Table{
    {"monkey", "N", Monkey},
    {"ordeal", "N", Ordeal},
    {"career", "LEVEL", Career},
};

}  // namespace
}  // namespace drive
