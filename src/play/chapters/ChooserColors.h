#pragma once

#include "core/Prelude.h"

// A colour for each of the chooser's two looks.
struct ChooserColor {
  Color unlocked, locked;

  constexpr Color For(bool isLocked) const { return isLocked ? locked : unlocked; }
};

namespace ChooserColors {

inline constexpr ChooserColor Title{Color::Hex(0xFFFBDE), Color::Hex(0xB0AA7C)};
inline constexpr ChooserColor Words{Color::Hex(0x764300), Color::Hex(0x7B6B57)};
inline constexpr ChooserColor ChapterTint{Color(), Color::Hex(0xB0ACA9)};
inline constexpr ChooserColor LevelTint{Color(), Color::Hex(0xCFCFCF)};

}  // namespace ChooserColors
