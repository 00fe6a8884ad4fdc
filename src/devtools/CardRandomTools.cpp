/*
 * Works out the order in which cards are handed out and writes it to files in the data folder.
 * CreateSchedule gives each drop a slot, which stands for a card set, and a place in it, by the
 * heaviest free weight of a fixed sheet. GetRandomIndexList draws a weighted order of the cards in
 * each set. The two CreateCardGetList functions join the results, so place 3 of a slot becomes the
 * fourth card drawn for its set. They need CardsTable to be loaded.
 */
#include "devtools/CardRandomTools.h"

#include "core/RandomHelper.h"
#include "data/tables/CardTables.h"

namespace devtools::CardRandomTools {
namespace {

// Slots count from 0, so this is the 31st; the schedule ends once it is full.
constexpr int LastSlot = 30;
constexpr int Columns = 9;
// The designers' sheet, row by row: a weight's column is how far its set lies beyond those that are full,
// its row the card's place in the set. Each row is the first divided by its number.
constexpr std::array<double, 108> GetRangeCardList{
    130.5527548, 55.52243594, 35.25877319, 25.83129373,  20.3816537,  16.83084295, 14.33368524, 12.48178793,
    11.05366574, 65.27637739, 27.76121797, 17.62938659,  12.91564686, 10.19082685, 8.415421476, 7.166842622,
    6.240893963, 5.526832868, 43.51758493, 18.50747865,  11.7529244,  8.610431242, 6.793884567, 5.610280984,
    4.777895081, 4.160595975, 3.684555246, 32.6381887,   13.88060899, 8.814693297, 6.457823432, 5.095413425,
    4.207710738, 3.583421311, 3.120446981, 2.763416434,  26.11055096, 11.10448719, 7.051754638, 5.166258745,
    4.07633074,  3.36616859,  2.866737049, 2.496357585,  2.210733147, 21.75879246, 9.253739324, 5.876462198,
    4.305215621, 3.396942283, 2.805140492, 2.388947541,  2.080297988, 1.842277623, 18.65039354, 7.931776563,
    5.036967599, 3.690184818, 2.911664814, 2.404406136,  2.04766932,  1.783112561, 1.579095105, 16.31909435,
    6.940304493, 4.407346649, 3.228911716, 2.547706713,  2.103855369, 1.791710655, 1.560223491, 1.381708217,
    14.50586164, 6.169159549, 3.917641466, 2.870143747,  2.264628189, 1.870093661, 1.592631694, 1.386865325,
    1.228185082, 13.05527548, 5.552243594, 3.525877319,  2.583129373, 2.03816537,  1.683084295, 1.433368524,
    1.248178793, 1.105366574, 11.86843225, 5.047494177,  3.205343017, 2.34829943,  1.852877609, 1.530076632,
    1.303062295, 1.134707993, 1.004878703, 10.87939623,  4.626869662, 2.938231099, 2.152607811, 1.698471142,
    1.402570246, 1.19447377,  1.040148994, 0.9211388114,
};
// Cards per set, by slot.
constexpr std::array<int, 16> CardGroupNumList{12, 12, 12, 12, 12, 12, 12, 12,
                                               12, 12, 12, 12, 12, 12, 12, 12};

// Slots go past the 16 entries of the list, so any slot above 15 takes the last entry instead of
// reading beyond the array.
int CardsIn(int slot) { return CardGroupNumList[std::clamp(slot, 0, int{CardGroupNumList.size()} - 1)]; }

// The places in the sheet, the heaviest weight first.
std::vector<int> SortGetRangeCardList() {
  // The indices are sorted, not the weights, because a cell's index is what gives back its column
  // and row.
  std::vector<int> cells(GetRangeCardList.size());
  std::iota(cells.begin(), cells.end(), 0);
  std::ranges::sort(cells, std::greater(), [](int cell) { return GetRangeCardList[cell]; });
  return cells;
}

int GetLastGroupNum(const Schedule& grouplist, int groupid) {
  return static_cast<int>(std::ranges::count(grouplist, groupid, &GroupIDList::ID));
}

// Only the oldest backindex + 3 sets that are not full may take a card.
GroupIDList GetNextGroupId2(const Schedule& CreateGroupID, const std::vector<int>& sortGetRangeCardList,
                            int backindex) {
  // With backindex 6, cell 20 is column 2, so slot 8, and place 21 / 9 = 2. Cell 17 is column 8,
  // so slot 14, and 18 / 9 puts it at place 2 as well, though it lies in row 1.
  for (const int cell : sortGetRangeCardList) {
    // The last column counts for the next row, as in the designers' sheet.
    const GroupIDList drop{.ID = cell % Columns + backindex, .groupindex = (cell + 1) / Columns};
    const auto isSame = [&](const GroupIDList& old) {
      return old.ID == drop.ID && old.groupindex == drop.groupindex;
    };
    // The limit admits columns 0 to backindex + 2: slots 0 to 2 at the start, and all nine columns
    // from backindex 6 on. The search through earlier drops keeps a place from being given twice.
    if (drop.ID <= 2 * backindex + 2 && std::ranges::none_of(CreateGroupID, isSame)) return drop;
  }
  throw Error("expected a free place for drop {}", CreateGroupID.size() + 1);
}

// The parts are joined as plain text, so the name must begin with "/".
Path OutFile(std::string_view name) { return Files::DataFolder().string() + std::string(name); }

// A row for each slot, a column for each drop.
std::string Chart(const Schedule& schedule) {
  std::string chart;
  // No drop has slot -1, so the chart opens with a blank row. A drop to a slot past LastSlot has
  // no row here, and its column stays blank.
  for (int slot = -1; slot <= LastSlot; ++slot) {
    for (const GroupIDList& drop : schedule) chart += drop.ID == slot ? fmt::format("{:02}", slot + 1) : "  ";
    chart += '\n';
  }
  return chart;
}

void WriteSchedule(const Schedule& schedule, int firstGroupId, std::string_view lineEnd) {
  std::string list;
  for (const GroupIDList& drop : schedule) {
    // The drop itself keeps its slot; the set's number arises only here. With firstGroupId 2, slot
    // 0 is written as set 2.
    list += fmt::format("{},{},{}{}", drop.ID + firstGroupId, drop.groupindex, drop.ItemID, lineEnd);
  }
  Files::Write(OutFile("/outrandomlist.csv"), list);
  Files::Write(OutFile("/outgroupmsg2.csv"), Chart(schedule));
  Log::Error("{}", list);
}

}  // namespace

Schedule CreateSchedule() {
  const std::vector<int> sortGetRangeCardList = SortGetRangeCardList();
  Schedule schedule;
  // The first five drops go to slots 0, 0, 1, 0 and 2. The 20th fills slot 0 and raises backindex
  // to 1, after which column 0 of the sheet stands for slot 1.
  for (int backindex = 0; GetLastGroupNum(schedule, LastSlot) < CardsIn(LastSlot);) {
    GroupIDList& drop = schedule.emplace_back(GetNextGroupId2(schedule, sortGetRangeCardList, backindex));
    // The size already includes this drop, so index counts from 1.
    drop.index = static_cast<int>(schedule.size());
    if (GetLastGroupNum(schedule, drop.ID) >= CardsIn(drop.ID)) ++backindex;
  }
  return schedule;
}

OrderedMap<int, std::vector<int>> GetRandomIndexList() {
  OrderedMap<int, std::vector<const CardsElement*>> sets;
  for (const CardsElement& card : GetTable<CardsTable>().GetAllElement()) sets[card.GroupId].push_back(&card);

  OrderedMap<int, std::vector<int>> orders;
  for (const auto& [groupId, cards] : sets) {
    std::vector<int> weights;
    // A higher grade weighs less: grade 1 gives 30, grade 3 gives 10 and grade 4 gives 0.
    for (const CardsElement* card : cards) weights.push_back(40 - 10 * card->CardGrade);
    // Read before the loop adds this set to the orders, so the first set gets seed 0 and the next
    // one 1.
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
  Files::Write(OutFile("/outrandomid.csv"), ids);

  for (GroupIDList& drop : schedule) {
    const auto set = orders.find(drop.ID + FirstGroupId);
    // A drop without a card for its slot or place keeps the ItemID it had, where
    // CreateCardGetList2 throws.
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
    // All drops are checked before WriteSchedule runs, so a missing card means that neither file
    // is written.
    if (set == orders.end() || drop.groupindex >= std::ssize(set->second)) {
      throw Error("expected a card {} in set {}", drop.groupindex + 1, drop.ID + FirstGroupId);
    }
    // The card's id takes the place's position, so in the schedule returned, groupindex is a card
    // id and no longer a place.
    drop.groupindex = set->second[drop.groupindex];
  }
  WriteSchedule(schedule, FirstGroupId, "");
  return schedule;
}

}  // namespace devtools::CardRandomTools
