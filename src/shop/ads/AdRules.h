#pragma once

#include "core/Prelude.h"

// What a level end's video follows.
enum class ClearKind { Level, Chapter, DailyChallenge };

namespace GameLogic {

bool CheckBannerCanShow();
int GetGameWatchVideoCash();
int GetRewordVideoCash(ClearKind type);
inline bool CheckCanShowX3Video() { return false; }

}  // namespace GameLogic
