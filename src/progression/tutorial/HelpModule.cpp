/*
 * Shows the help pages in a pager, with arrows, swipes and a row of dots. OnOpen loads the rows,
 * makes one dot for each and sets up the pager on first use. Arrows and swipes both go through
 * SetSnapIndex, and the pager's report of its nearest page then updates the title, arrows and dots
 * in OnSnapNearestChanged.
 */
#include "progression/tutorial/HelpModule.h"

#include "core/AssetRules.h"
#include "data/tables/GuideTable.h"
#include "progression/tutorial/PointItemCtrl.h"

namespace {

// The pages' closing clip outlasts the frame's.
constexpr float ClosingSeconds = 0.9f;

}  // namespace

HelpModule::HelpModule() : ScreenModule("UI/HelpUI") {}

void HelpModule::OnOpen() {
  Ani = WidgetOn<Animator>(View->Pager);
  Ani->Play("xinshouyindaotudonghua");
  GuideDataList = GetTable<GuideTable>().GetAllElement();
  // Needs the rows loaded above for its count, and must precede the pager's set-up, whose page
  // reports index into the dots.
  PointList = GameLogic::AddChildrenInLayoutGroup<DotUI>(View->PointParent, View->PointItem, PageCount());
  // Once only: a second round would add the listeners again, and one swipe would ask for two
  // turns.
  if (!View->Pager->IsSetUp()) SetUpPager();
  View->Left->OnClick(this, [this] { SetSnapIndex(-1); });
  View->Right->OnClick(this, [this] { SetSnapIndex(1); });
  View->Close->OnClick(this, &HelpModule::CloseSlowly);
}

int HelpModule::PageCount() const { return static_cast<int>(GuideDataList.size()); }

void HelpModule::CloseSlowly() {
  ScreenModuleBase::Ani()->Play("tanchuguanbi");
  Ani->Play("xinshouyindaodonghuaguanbi");
  PlayCloseSound();
  // Input is blocked while the clips play, so the closing cannot be started twice by tapping.
  View->SetShielded(true);
  DOTimer::Delay(this, "close", ClosingSeconds, [this] { CloseAtOnce(); });
}

void HelpModule::SetUpPager() {
  View->Swipe->Swiped.AddListener(this, &HelpModule::SetSnapIndex);
  View->Pager->NearestChanged.AddListener(this, &HelpModule::OnSnapNearestChanged);
  View->Pager->SetUp(PageCount(), [this](int index) { return OnUpdate(index); });
}

NodeRef HelpModule::OnUpdate(int index) {
  const auto page = View->Pager->NewItem<PointItemCtrl>("Item");
  page->Init(GuideDataList.at(index), index);
  return page;
}

void HelpModule::SetSnapIndex(int offset) {
  const int target = View->Pager->NearestIndex() + offset;
  // On the first page an offset of -1 gives -1 and is ignored, so the pages do not wrap around.
  if (target >= 0 && target < PageCount()) View->Pager->SnapTo(target);
}

void HelpModule::OnSnapNearestChanged(int index) {
  View->Title->SetText(GuideDataList.at(index).Title);
  View->Left->SetActive(index > 0);
  // Of five pages the last has index 4, and 4 < 4 hides the right arrow.
  View->Right->SetActive(index < PageCount() - 1);
  for (int i = 0; i < std::ssize(PointList); ++i) PointList[i]->SetDisp(i == index);
}
