#pragma once

#include <string>

// Lets a stretch of the game's chance be drawn again.
namespace engine::Random {

std::string State();
void SetState(const std::string& state);

}  // namespace engine::Random
