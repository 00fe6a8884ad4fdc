#include "progression/tutorial/HelpModule.h"

#include "core/AssetRules.h"
#include "data/tables/GuideTable.h"
#include "progression/tutorial/PointItemCtrl.h"

namespace {

constexpr ScreenStyle Style{.openClip = "xinshouyindaotudonghua", .closeClip = "xinshouyindaodonghuaguanbi"};
constexpr float ClosingSeconds = 0.9f;

const std::vector<GuideElement>& Pages() { return GetTable<GuideTable>().GetAllElement(); }

int PageCount() { return static_cast<int>(Pages().size()); }

}  // namespace

HelpModule::HelpModule() : ScreenModule("UI/HelpUI", Style) {}

void HelpModule::OnOpen() {
  PointList = GameLogic::AddChildrenInLayoutGroup<DotUI>(View->PointParent, View->PointItem, PageCount());
  if (!View->Pager->IsSetUp()) SetUpPager();
  View->Left->OnClick(this, [this] { SetSnapIndex(-1); });
  View->Right->OnClick(this, [this] { SetSnapIndex(1); });
  View->Close->OnClick(this, &HelpModule::CloseSlowly);
}

void HelpModule::CloseSlowly() {
  Ani()->Play(Style.closeClip);
  PlayCloseSound();
  View->SetShielded(true);
  DOTimer::Delay(this, "close", ClosingSeconds, [this] { CloseAtOnce(); });
}

void HelpModule::SetUpPager() {
  View->Swipe->Swiped.AddListener(this, &HelpModule::SetSnapIndex);
  View->Pager->NearestChanged.AddListener(this, &HelpModule::OnSnapNearestChanged);
  View->Pager->SetUp(PageCount(), [this](int index) {
    const auto page = View->Pager->NewItem<PointItemCtrl>("Item");
    page->Init(Pages()[index], index);
    return page;
  });
}

void HelpModule::SetSnapIndex(int offset) {
  const int target = View->Pager->NearestIndex() + offset;
  if (target >= 0 && target < PageCount()) View->Pager->SnapTo(target);
}

void HelpModule::OnSnapNearestChanged(int index) {
  View->Title->SetText(Pages()[index].Title);
  View->Left->SetActive(index > 0);
  View->Right->SetActive(index < PageCount() - 1);
  for (int i = 0; i < std::ssize(PointList); ++i) PointList[i]->SetDisp(i == index);
}
