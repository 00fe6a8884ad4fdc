#pragma once

namespace GameLogic {

// The player has not rated, and the level in play is their newest and one of those that prompt.
bool CheckCanShowRate();

}  // namespace GameLogic
