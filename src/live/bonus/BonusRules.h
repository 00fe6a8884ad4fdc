#pragma once

namespace GameLogic {

// Whether the daily bonus is due. On a new day it also resets the daily counters.
bool CheckDailWordCanShow();
void ClearDayData();
// Marks today's bonus as taken.
void SetNowDayToOtherData();
// Shows the pop-ups of a return to the foreground, if home or the board is idle on top.
void CheckPausDailWordCanShow();

}  // namespace GameLogic
