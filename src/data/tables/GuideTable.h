/*
 * Lays out the four columns of a help page's row, read in the order of MEMBERS.
 */
#pragma once

#include "data/tables/GameTable.h"
#include "data/tables/TableBase.h"

// A help page.
struct GuideElement : ElementBase {
  int Id = 0;
  std::string Title;
  std::string Desc;
  std::string Pic;
  MEMBERS(GuideElement, Id, Title, Desc, Pic);
};
using GuideTable = Table<GuideElement>;
