#pragma once

#include "core/Prelude.h"

namespace LevelHelp {

inline constexpr int MapsPerBlock = 10;

// The JSON text of a map of the table "Level" or "DCLevel", read afresh. Throws when it cannot be read.
std::string GetLevelMap(int id, std::string_view tableName);

}  // namespace LevelHelp
