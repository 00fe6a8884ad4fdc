#pragma once

#include "play/board/LevelData1.h"
#include "play/board/WordItemData.h"

// The level in play: its map, and the cells that are built from it or restored from the archive.
class LoadTestDta {
 public:
  static LoadTestDta& Instance();

  // Both throw Error for a damaged map.
  void SetLevelData(std::string text) { LoadDataByName(std::move(text)); }
  void LoadDataByName(std::string text);

  // Builds the cells once after each load. Throws Error when the map lacks the player's difficulty.
  const WordItemList& GetWordDatList();
  const WordItemList& BuildCells(int difficulty);
  // The variant of the map that the player is due.
  static int Difficulty();

  // What the tray holds at the start: the letters of the cells that are not locked.
  LetterCounts GetUnuseWord() const;
  const WordInfo* GetWordInfoByName(std::string_view word) const;
  std::vector<std::string> GetWordsByPos(Vec2 pos) const;
  // In letter order. Throws for a word that is not in the map.
  WordItemList GetWordsByName(std::string_view word) const;
  OrderedMap<std::string, WordItemList> GetWorldsDictionary() const;
  // The identity of the map, for the archive and for analytics.
  const std::string& Digest() const;

  LevelData1 Data;
  WordItemList WordItemDataList;
  std::string AllMsg;

 private:
  // Every save of the board asks for it; the map text changes once a level.
  struct DigestOf {
    std::string text, digest;
  };
  mutable std::optional<DigestOf> digest_;

  std::shared_ptr<WordItemData> CellAt(Vec2 pos) const;
  void AddCellsOf(const WordInfo& word);
};
