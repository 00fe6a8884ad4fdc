#include "devtools/CardRandomTools.h"

#include "core/RandomHelper.h"
#include "data/tables/CardTables.h"

namespace devtools::CardRandomTools {
namespace {

constexpr int LastSlot = 30;
constexpr int CardsPerSet = 12;
// By how far a set is beyond those that are full. A set's n-th card weighs an n-th of this.
constexpr std::array FirstCardWeights{130.5527548, 55.52243594, 35.25877319, 25.83129373, 20.3816537,
                                      16.83084295, 14.33368524, 12.48178793, 11.05366574};
constexpr int Columns = FirstCardWeights.size();

// The cells of the table of weights, numbered row by row, the heaviest first.
std::vector<int> CellsByWeight() {
  std::vector<int> cells(Columns * CardsPerSet);
  std::iota(cells.begin(), cells.end(), 0);
  std::ranges::sort(cells, std::greater(), [](int cell) {
    const int row = cell / Columns + 1;
    return FirstCardWeights[cell % Columns] / row;
  });
  return cells;
}

int GetLastGroupNum(const Schedule& schedule, int slot) {
  return static_cast<int>(std::ranges::count(schedule, slot, &GroupIDList::ID));
}

GroupIDList GetNextGroupId2(const Schedule& schedule, const std::vector<int>& cells, int fullSets) {
  for (const int cell : cells) {
    // The last column counts for the next row, as in the designers' sheet.
    const GroupIDList drop{.ID = cell % Columns + fullSets, .groupindex = (cell + 1) / Columns};
    const auto isSame = [&](const GroupIDList& old) {
      return old.ID == drop.ID && old.groupindex == drop.groupindex;
    };
    if (drop.ID <= 2 * fullSets + 2 && std::ranges::none_of(schedule, isSame)) return drop;
  }
  throw Error("expected a free place for drop {}", schedule.size() + 1);
}

// A row for each slot, a column for each drop.
std::string Chart(const Schedule& schedule) {
  std::string chart;
  for (int slot = -1; slot <= LastSlot; ++slot) {
    for (const GroupIDList& drop : schedule) chart += drop.ID == slot ? fmt::format("{:02}", slot + 1) : "  ";
    chart += '\n';
  }
  return chart;
}

void WriteSchedule(const Schedule& schedule, int firstGroupId, std::string_view lineEnd) {
  std::string list;
  for (const GroupIDList& drop : schedule) {
    list += fmt::format("{},{},{}{}", drop.ID + firstGroupId, drop.groupindex, drop.ItemID, lineEnd);
  }
  Files::Write(Files::DataFolder() / "outrandomlist.csv", list);
  Files::Write(Files::DataFolder() / "outgroupmsg2.csv", Chart(schedule));
  Log::Error("{}", list);
}

}  // namespace

Schedule CreateSchedule() {
  const std::vector<int> cells = CellsByWeight();
  Schedule schedule;
  for (int fullSets = 0; GetLastGroupNum(schedule, LastSlot) < CardsPerSet;) {
    GroupIDList& drop = schedule.emplace_back(GetNextGroupId2(schedule, cells, fullSets));
    drop.index = static_cast<int>(schedule.size());
    if (GetLastGroupNum(schedule, drop.ID) >= CardsPerSet) ++fullSets;
  }
  return schedule;
}

OrderedMap<int, std::vector<int>> GetRandomIndexList() {
  OrderedMap<int, std::vector<const CardsElement*>> sets;
  for (const CardsElement& card : GetTable<CardsTable>().GetAllElement()) sets[card.GroupId].push_back(&card);

  OrderedMap<int, std::vector<int>> orders;
  for (const auto& [groupId, cards] : sets) {
    std::vector<int> weights;
    for (const CardsElement* card : cards) weights.push_back(40 - 10 * card->CardGrade);
    const int seed = static_cast<int>(orders.size());
    for (const int index : RandomHelper::GetRandomList(weights, static_cast<int>(cards.size()), seed)) {
      orders[groupId].push_back(cards[index]->Id);
    }
  }
  return orders;
}

void CreateCardGetList23() {
  constexpr int FirstGroupId = 2;
  Schedule schedule = CreateSchedule();
  const auto orders = GetRandomIndexList();
  std::string ids;
  for (const auto& [groupId, cards] : orders) ids += fmt::format("{},{},\n", groupId, fmt::join(cards, ","));
  Files::Write(Files::DataFolder() / "outrandomid.csv", ids);

  for (GroupIDList& drop : schedule) {
    const auto set = orders.find(drop.ID + FirstGroupId);
    if (set != orders.end() && drop.groupindex < std::ssize(set->second))
      drop.ItemID = set->second[drop.groupindex];
  }
  WriteSchedule(schedule, FirstGroupId, "\n");
}

Schedule CreateCardGetList2() {
  constexpr int FirstGroupId = 1;
  Schedule schedule = CreateSchedule();
  const auto orders = GetRandomIndexList();
  for (GroupIDList& drop : schedule) {
    const auto set = orders.find(drop.ID + FirstGroupId);
    if (set == orders.end() || drop.groupindex >= std::ssize(set->second)) {
      throw Error("expected a card {} in set {}", drop.groupindex + 1, drop.ID + FirstGroupId);
    }
    drop.groupindex = set->second[drop.groupindex];
  }
  WriteSchedule(schedule, FirstGroupId, "");
  return schedule;
}

}  // namespace devtools::CardRandomTools
