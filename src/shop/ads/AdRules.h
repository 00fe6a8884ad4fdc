#pragma once

#include "core/Prelude.h"

// What a level end's video follows.
enum class ClearKind { Level, Chapter, DailyChallenge };

namespace GameLogic {

bool CheckBannerCanShow();
// For a video button: whether there is a video. If not, it tells the player.
bool RequireVideo();
// Of the videos that pay coins, toward the day's allowance.
void CountVideo();
int GetGameWatchVideoCash();
int GetRewordVideoCash(ClearKind type);
inline bool CheckCanShowX3Video() { return false; }

// Writes what the cards add to a video's coins, and hides the label's badge when they add nothing.
void ShowVideoBonus(const Ref<Text>& label);
// As above, with the percent already worked out.
void ShowVideoBonus(const Ref<Text>& label, int percent);

}  // namespace GameLogic
