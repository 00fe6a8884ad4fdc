#pragma once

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
  void SetUpPager();
  void OnSnapNearestChanged(int index);

  std::vector<Ref<DotUI>> PointList;
};
