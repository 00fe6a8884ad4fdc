#pragma once

enum class PuzzleType { Regular, DC };

// TODO(analytics): the rest of it.
namespace TrackHelper {

PuzzleType GetRunningPuzzleType();
// Negative for a daily-challenge puzzle; 0 when there is none.
int GetRunningPuzzleLevel();
// Also true for every daily-challenge puzzle.
bool IsRegularReplay();
// All that the player holds, in hints at the list prices.
float CalcHinNum();

}  // namespace TrackHelper
