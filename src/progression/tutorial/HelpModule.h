#pragma once

#include "data/tables/GuideTable.h"
#include "progression/tutorial/HelpView.h"
#include "ui/ScreenModule.h"

// The help pages, one for each row of the table "Guide". It reopens on the page last viewed.
class HelpModule : public ScreenModule<HelpView> {
 public:
  HelpModule();

  // Turns that many pages, if there is such a page.
  void SetSnapIndex(int offset);

 private:
  void OnOpen() override;
  void CloseSlowly();
  int PageCount() const;
  void SetUpPager();
  // The page factory of the pager.
  NodeRef OnUpdate(int index);
  void OnSnapNearestChanged(int index);

  std::vector<GuideElement> GuideDataList;
  std::vector<Ref<DotUI>> PointList;
  // The pager's: the pages come and go by their own clips.
  Ref<Animator> Ani;
};
