#pragma once

#include "core/Prelude.h"

enum class PuzzleType { Regular, DC };
enum class LevelKind { Regular, DC, None };
enum class ItemKind { Hint, SuperHint, WeekendLuckySpinTicket };

// What the trackers ask about the game, as it is at the moment of asking.
namespace TrackHelper {

PuzzleType GetRunningPuzzleType();
inline bool IsDC() { return GetRunningPuzzleType() == PuzzleType::DC; }
// Negative for a daily-challenge puzzle; 0 when there is none.
int GetRunningPuzzleLevel();
// True for every daily-challenge puzzle too.
bool IsRegularReplay();
std::string GetRunningPuzzleLevelName();
std::string GetRunningPuzzleMd5();
bool IsInGameScreen();
LevelKind GetLevelKind();
std::string GetDCRunningPuzzleDate();
int GetLevelDiff(bool isDC);
int CalcTotalRegularLevelNum();

// The player's wealth, counted in hints.
float CalcHinNum();
int GetItemNumByKind(ItemKind kind);
// List prices, halved for a member.
int GetHintCash();
int GetSuperHintCash();
int GetDCPlayExpireCash();

int GetCardNum();
// Both are 0 until the tables are loaded.
int GetCardSetNum();
int GetCardSetFullNum();

// Interstitials shown and rewarded videos finished.
int GetTotalAdNum();
// Whether the purchase of this product, already counted, took the player's total to $19.98.
bool HasCrossedPaidMilestone(const std::string& productId);

std::string ChangeUI2ScreenName(std::string_view uiName);

}  // namespace TrackHelper
