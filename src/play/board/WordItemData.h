#pragma once

#include "core/Prelude.h"
#include "play/board/LevelType.h"

// One cell of the grid, shared by the level model and the cell's view.
struct WordItemData {
  static constexpr int ChainedBoards = 2;

  std::vector<std::string> OwnWords;  // The words through the cell, in map order.
  Vec2 Pos{0};                        // Column, and negated row.
  std::string Word;                   // The right letter.
  bool IsLock = false;
  std::string NowWord;  // The letter placed, if any.
  LevelType Type = LevelType::Normal;
  int BoardNum = -1;  // Covers left: 2 with chains, 1 plain.
  MEMBERS(WordItemData, OwnWords, Pos, Word, IsLock, NowWord, Type, BoardNum);

  // "column|row", as events report it.
  std::string PosText() const {
    return fmt::format("{}|{}", static_cast<int>(Pos.x), static_cast<int>(-Pos.y));
  }
  bool IsCrossing() const { return OwnWords.size() > 1; }
  bool BelongsTo(const std::string& word) const { return std::ranges::count(OwnWords, word) > 0; }
  const std::string& FirstWord() const { return OwnWords.at(0); }
  // Empty unless two words cross here.
  std::string SecondWord() const { return IsCrossing() ? OwnWords[1] : ""; }
};

using WordItemList = std::vector<std::shared_ptr<WordItemData>>;
using LetterCounts = OrderedMap<std::string, int>;
