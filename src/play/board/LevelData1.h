#pragma once

#include "core/Prelude.h"
#include "play/board/LevelType.h"

// Positions are (column, minus row), so that rows stack downward on the screen.

struct WordInfo {
  static constexpr int Across = 1;

  std::string w;
  int x = 0;
  int y = 0;
  int d = 0;  // Anything but Across runs down.

  bool IsAcross() const { return d == Across; }
  Vec2 PosOf(int letter) const { return IsAcross() ? Vec2(x + letter, y) : Vec2(x, y - letter); }
};

struct wordpos {
  int x = 0;
  int y = 0;
};

// A parsed level map.
struct LevelData1 {
  // Throws Error for a text that is not a playable map.
  static LevelData1 Parse(std::string_view text);

  int width = 0;
  int height = 0;
  std::vector<WordInfo> wordInfosList;
  // These two have an entry for each difficulty: the cells shown from the start, and the indexes of the
  // words that lie under one board and under two.
  std::vector<std::vector<wordpos>> Prelist;
  std::vector<OrderedMap<int, std::vector<int>>> blockMultiIdxes;
  ::LevelType LevelType = ::LevelType::Normal;
};
