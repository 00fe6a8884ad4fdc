#pragma once

#include "core/Prelude.h"

struct CardsElement;

// The pictures of a card and of its set.
namespace CardArt {

Sprite Frame(const CardsElement& card);
Sprite Picture(const CardsElement& card);
// Stands for the picture of a card that is still missing.
Sprite Mystery(const CardsElement& card);
Sprite SetPicture(int groupid);

}  // namespace CardArt
