/*
 * Runs the chapter chooser, an endless list with at most one chapter unfolded. The choice lives in
 * index_ and not in the rows, which ask for it whenever they are filled. Opening the chooser and
 * tapping a header both go through ChangeNowSelectChapter.
 */
#include "play/chapters/ChooseCopyMoDule.h"

#include "data/tables/LevelTables.h"
#include "play/chapters/ChapterItemCtrl.h"
#include "play/home/MainUIModule.h"
#include "play/levels/InfinityLogic.h"

namespace {

int PlayersChapterIndex() {
  const auto level = InfinityLogic::Instance().GetLevelElement(PlayerData::Get().Level);
  const auto chapter = level ? ChooseCopyMoDule::CheckThisCopyIsChapter(*level) : nullptr;
  // Rows count from 0 and chapters from 1, so chapter 3 is row 2. A level without a chapter falls
  // back to the first row.
  return chapter ? chapter->Id - 1 : 0;
}

}  // namespace

std::shared_ptr<const ChapterElement> ChooseCopyMoDule::CheckThisCopyIsChapter(const LevelElement& level) {
  const InfinityLogic& infinity = InfinityLogic::Instance();
  if (infinity.isInfinity(level.Id)) return infinity.getInfinityLevelByLevelElement(level);
  for (const ChapterElement& chapter : GetTable<ChapterTable>().GetAllElement()) {
    if (ChapterItemCtrl::CheckIsHaveThisLevel(chapter, level.Id)) {
      // The caller gets a copy that it shares in owning, apart from the table's element.
      return std::make_shared<ChapterElement>(chapter);
    }
  }
  return nullptr;
}

Sprite ChooseCopyMoDule::IconOf(LevelStanding standing) {
  if (standing == LevelStanding::Passed) return Sprite::Load("ChooseCopyUI/duihao");
  return Sprite::Load(standing == LevelStanding::Current ? "ChooseCopyUI/jixu" : "ChooseCopyUI/suo");
}

void ChooseCopyMoDule::OnOpen() {
  View->HomeBtn->OnClick(this, &ChooseCopyMoDule::GoHome);
  const Ref<RecycleList> list = View->ChapterList;
  const int current = PlayersChapterIndex();
  // Another chapter left open is forgotten before the list fills its rows, so they come up folded.
  // The player's own chapter stays open if it was.
  if (!IsUnfolded(current)) index_ = NoChapter;
  list->SetUp(RecycleList::Endless, [this](int index) { return OmGetItemByIndex(index); });
  list->ScrollTo(current);
  const Ref<ChapterItemCtrl> row = list->ShownItem<ChapterItemCtrl>(current);
  // The call toggles, so making it for a row that is already unfolded would fold it.
  if (row && !IsUnfolded(current)) ChangeNowSelectChapter(*row);
}

NodeRef ChooseCopyMoDule::OmGetItemByIndex(int index) {
  const auto chapter = InfinityLogic::Instance().getInfinityChapterElement(index + 1);
  if (!chapter) throw Error("expected a row for chapter {}", index + 1);
  const Ref<ChapterItemCtrl> row = View->ChapterList->NewItem<ChapterItemCtrl>("Chapter");
  row->Init(chapter, index);
  return row;
}

void ChooseCopyMoDule::ChangeNowSelectChapter(ChapterItemCtrl& item) {
  // This has to run while index_ still names the old row. If that row is not shown, there is
  // nothing to animate.
  if (const auto open = View->ChapterList->ShownItem<ChapterItemCtrl>(index_))
    open->ChangeCopyItem(/*active=*/false);
  // With row 4 open, a tap on row 4 leaves none open, and a tap on row 6 folds 4 and unfolds 6.
  index_ = IsUnfolded(item.Index()) ? NoChapter : item.Index();
  if (index_ != NoChapter) item.ChangeCopyItem(/*active=*/true);
}

// A closed chooser fills its rows when it opens.
void ChooseCopyMoDule::RefreshAllItem() {
  if (IsOpen()) View->ChapterList->Refresh();
}

void ChooseCopyMoDule::GoHome() {
  CloseAtOnce();
  GetModule<MainUIModule>()->StartModule(MainUIModule::Return);
}

void ChooseCopyMoDule::GameOer() {
  if (View) View->HomeBtn->Clicked.RemoveAllListeners();
}
