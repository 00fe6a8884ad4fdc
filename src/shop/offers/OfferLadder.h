#pragma once

#include "core/Prelude.h"

// From the highest price that the player has ever paid.
enum class LadderStep { Same, Up, Down };

namespace GameLogic {

// The sale products, in the table's order: the long ladder and the short one.
inline std::vector<std::string> Packeglist1, Packeglist2;
// Every pick refills them first.
void CreatePackegList();

// A sale product's id, or an empty text. Going up, `level` counts the rungs.
// With `Nosingllehight` neither the player's coins nor a recent purchase rule a product out.
std::string GetScalShopPackeg(LadderStep type, bool Nosingllehight = false, int level = 1);

}  // namespace GameLogic
