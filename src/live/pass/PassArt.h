#pragma once

#include "core/Prelude.h"
#include "live/pass/PassTrack.h"

// How the pass's rewards look.
namespace PassArt {

// By the names in the table.
Sprite Load(std::string_view name);
// Empty for a type that has none.
Sprite IconOf(PassReward type);
Sprite GoldenBackgroundOf(PassReward type);

// The icon, scaled by what it stands for, over the amount of a single reward that is counted.
void Show(Image& image, Text& amount, const Sprite& icon, const std::vector<PassEntry>& entries);

}  // namespace PassArt
