/*
 * Turns level and chapter numbers beyond the tables into rows of two looping tables. Init must run
 * once those tables are loaded, because the other methods compare with and divide by the sizes it
 * reads. Levels and chapters loop independently: a level's map comes from the InfinityLvl rows,
 * while its chapter comes from the InfinityChapter rows and their level ranges.
 */
#include "play/levels/InfinityLogic.h"

#include "data/save/PlayerData.h"
#include "data/tables/LevelTables.h"

namespace {

template <class Element>
int Largest(int Element::* column) {
  const auto& table = GetTable<Table<Element>>();
  int largest = 0;
  for (const Element& row : table.GetAllElement()) largest = std::max(largest, row.*column);
  if (largest == 0) throw Error("expected rows in the table {}", table.tableName);
  return largest;
}

template <class Element>
std::shared_ptr<const Element> CopyOfRow(int id) {
  const Element* row = GetTable<Table<Element>>().GetElement(id);
  // Copied, so that the pointer owns its element like those built for endless levels.
  return row ? std::make_shared<Element>(*row) : nullptr;
}

}  // namespace

void InfinityLogic::Init() {
  maxLevel = Largest(&LevelElement::Id);
  maxChapter = Largest(&ChapterElement::Id);
  infinityLevelLoopCount = Largest(&InfinityLvlElement::Id);
  infinityChapterLoopCount = Largest(&InfinityChapterElement::Id);
  infinityChapterLoopLevelCount = Largest(&InfinityChapterElement::EndLevel);
}

// PlayersLevel, or anything below it, stands for the player's own level. Before Init maxLevel is
// 0, and the answer is false instead of true for every level.
bool InfinityLogic::isInfinity(int level) const {
  const bool isInitialised = maxLevel > 0;
  return isInitialised && (level <= PlayersLevel ? PlayerData::Get().Level : level) > maxLevel;
}

int InfinityLogic::getLevelIdByInfinityLevel(int infinityLevel) const {
  // Negative numbers are handed back first, since isInfinity would judge the player's level in
  // their place.
  if (infinityLevel < 0 || !isInfinity(infinityLevel)) return infinityLevel;
  // With 100 table levels and 30 loop rows, level 130 gives 29 % 30 + 1 = 30, and level 131 starts
  // over at 30 % 30 + 1 = 1.
  const int place = (infinityLevel - maxLevel - 1) % infinityLevelLoopCount + 1;
  const InfinityLvlElement* row = GetTable<InfinityLvlTable>().GetElement(place);
  if (!row) throw Error("expected the row {} in the table InfinityLvl", place);
  return row->LevelId;
}

std::shared_ptr<const LevelElement> InfinityLogic::getInfinityLevel(int infinityLevel) const {
  if (infinityLevel <= maxLevel) return nullptr;
  const LevelElement* replayed = GetTable<LevelTable>().GetElement(getLevelIdByInfinityLevel(infinityLevel));
  if (!replayed) return nullptr;
  // The endless number stays as the Id, so the level shows and counts as itself; the replayed row
  // lends only its theme.
  return std::make_shared<LevelElement>(LevelElement{.Id = infinityLevel, .Theme = replayed->Theme});
}

std::shared_ptr<const LevelElement> InfinityLogic::GetLevelElement(int level) const {
  return level > maxLevel ? getInfinityLevel(level) : CopyOfRow<LevelElement>(level);
}

std::shared_ptr<const ChapterElement> InfinityLogic::getInfinityChapterElement(int chapterIndex) const {
  if (!isInfinityChapter(chapterIndex)) return CopyOfRow<ChapterElement>(chapterIndex);
  // Take 10 table chapters, 4 loop chapters, 100 table levels and 40 levels per loop. Chapter 16
  // has beyond 5, so loop 1 and place 2, and its levels move up by 100 + 40 * 1 = 140. A model
  // range of 11 to 20 becomes 151 to 160.
  const int beyond = chapterIndex - maxChapter - 1;
  const int loop = beyond / infinityChapterLoopCount;
  const int place = beyond % infinityChapterLoopCount + 1;
  const InfinityChapterElement* model = GetTable<InfinityChapterTable>().GetElement(place);
  if (!model) return nullptr;
  const int offset = maxLevel + infinityChapterLoopLevelCount * loop;
  return std::make_shared<ChapterElement>(ChapterElement{
      .Id = chapterIndex,
      .BeginLevel = model->BeginLevel + offset,
      .EndLevel = model->EndLevel + offset,
      .Reward = model->Reward,
      .CardNum = model->CardNum,
  });
}

// Runs the chapter sum backwards. With the same numbers, level 151 has beyond 50, so loop 1 and
// place 11, which falls in model 2; the chapter is 10 + 4 * 1 + 2 = 16. A place that no model's
// range covers gives null.
std::shared_ptr<const ChapterElement> InfinityLogic::getInfinityLevelByLevelElement(
    const LevelElement& level) const {
  if (level.Id <= maxLevel) return nullptr;
  const int beyond = level.Id - maxLevel - 1;
  const int loop = beyond / infinityChapterLoopLevelCount;
  const int place = beyond % infinityChapterLoopLevelCount + 1;
  for (const InfinityChapterElement& model : GetTable<InfinityChapterTable>().GetAllElement()) {
    if (model.BeginLevel <= place && place <= model.EndLevel) {
      return getInfinityChapterElement(maxChapter + infinityChapterLoopCount * loop + model.Id);
    }
  }
  return nullptr;
}

int InfinityLogic::getCardNumByChapterIndex(int index) const {
  const auto chapter = getInfinityChapterElement(index);
  return chapter ? chapter->CardNum : 0;
}
