#pragma once

#include "pack/Content.h"

// What the game's rules take for granted about the tables. The first breach throws Error.
namespace pack {

void CheckRules(const Content& content);

void CheckLevels(const Content& content);
void CheckCoinRewards(const Content& content);
void CheckPopups(const Content& content);
void CheckShop(const Content& content);
void CheckWheels(const Content& content);
void CheckRaces(const Content& content);
void CheckCards(const Content& content);
void CheckGoals(const Content& content);
void CheckPass(const Content& content);
void CheckWords(const Content& content);

inline bool IsBetween(int value, int lowest, int highest) { return value >= lowest && value <= highest; }

}  // namespace pack
