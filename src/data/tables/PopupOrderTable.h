#pragma once

#include "data/tables/GameTable.h"
#include "data/tables/TableBase.h"

// Its place at each occasion, 0 for none. With `Eat` it shows only if no earlier row does.
struct PopupOrderElement : ElementBase {
  std::string Name;
  int MainOrder = 0;
  int LevelStartOrder = 0;
  int NextLevelOrder = 0;
  int ForegroundOrder = 0;
  int Eat = 0;
  MEMBERS(PopupOrderElement, Name, MainOrder, LevelStartOrder, NextLevelOrder, ForegroundOrder, Eat);
};
using PopupOrderTable = Table<PopupOrderElement, std::string>;
