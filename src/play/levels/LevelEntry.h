#pragma once

#include <memory>

struct LevelElement;

namespace GameLogic {

// Makes a regular level the one in play.
void SetLevelInPlay(std::shared_ptr<const LevelElement> level);
// The same, and opens the board on it.
void EnterLevel(std::shared_ptr<const LevelElement> level);

}  // namespace GameLogic
