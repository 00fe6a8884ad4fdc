/*
 * Hands the board to Solver and replies when it returns.
 */
#include "data/save/PlayerData.h"
#include "drive/Driver.h"
#include "drive/Solver.h"

namespace drive {
namespace {

Json Solve(Driver&, Arguments&) {
  Solver::SolveBoard();
  return nullptr;
}

Json Play(Driver&, Arguments& arguments) {
  // A count of zero or less plays nothing, and the reply then simply gives the current level.
  for (int levels = arguments.TakeInt("N"); levels > 0; --levels) Solver::PlayBoard();
  return {{"level", PlayerData::Get().Level}};
}

Json Board(Driver&, Arguments&) {
  Solver::ReachBoard();
  return nullptr;
}

const CommandTable Table{
    {"board", "", Board},
    {"solve", "", Solve},
    {"play", "N", Play},
};

}  // namespace
}  // namespace drive
