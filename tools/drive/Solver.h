#pragma once

#include <cstddef>

// A player who knows every answer, and gets through the game by real taps.
namespace drive::Solver {

// Finishes the board in play, following its guides and closing what pops up over it.
void SolveBoard();
// Gets from wherever the game is to a board that waits for a move.
void ReachBoard();
// From a finished board.
void ReachLevelEnd();
// All three in turn.
void PlayBoard();
// From wherever the game is; a board is left by its menu.
void ReachHome();
// Up to that many right moves, for as long as a board waits for one.
void MakeMoves(size_t count);

}  // namespace drive::Solver
