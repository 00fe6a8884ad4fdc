#pragma once

// A player who knows every answer, and gets through the game by real taps.
namespace drive::Solver {

// Finishes the board in play, following its guides and closing what pops up over it.
void SolveBoard();
// Gets from wherever the game is to a board that waits for a move.
void ReachBoard();
// From a finished board.
void ReachLevelEnd();

}  // namespace drive::Solver
