#pragma once

#include "core/Prelude.h"

// For designers: works out an order in which the card sets could drop, and writes it to the data folder.
// The tables must be loaded.
namespace devtools::CardRandomTools {

// One drop.
struct GroupIDList {
  // The set's slot, from 0.
  int ID = 0;
  // Its place in the schedule, from 1.
  int index = 0;
  // The card's place in its set, from 0.
  int groupindex = 0;
  int ItemID = 0;
};
using Schedule = std::vector<GroupIDList>;

// With no cards assigned.
Schedule CreateSchedule();
// By GroupId, each set's cards in an order that is the same every time.
OrderedMap<int, std::vector<int>> GetRandomIndexList();

// Writes outrandomid.csv, outrandomlist.csv and outgroupmsg2.csv.
void CreateCardGetList23();
// The older form, which writes the last two. It throws, writing nothing, unless every drop has its card.
Schedule CreateCardGetList2();

}  // namespace devtools::CardRandomTools
