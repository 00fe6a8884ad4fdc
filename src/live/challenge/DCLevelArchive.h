#pragma once

#include "play/board/LevelArchive.h"

// The board in progress of one daily-challenge date; each date has a file of its own.
class DCLevelArchive : public SavedRecord<DCLevelArchive, LevelArchive> {
 public:
  explicit DCLevelArchive(std::string date = "");

  std::string Date;  // "yyyyMMdd"
  MEMBERS_WITH_BASE(DCLevelArchive, LevelArchive, Date);

  std::string GetName() const override { return "DC_" + Date; }

  // That would be the regular level's archive.
  static void Get() = delete;
};
