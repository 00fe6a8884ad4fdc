#include "progression/tutorial/PointItemCtrl.h"

#include "core/AssetRules.h"
#include "data/tables/GuideTable.h"

namespace {

// The first and the seventh page have the longest texts.
float FontSizeOfPage(int index) {
  switch (index) {
    case 0: return 36;
    case 6: return 39;
    default: return 46;
  }
}

}  // namespace

void PointItemCtrl::Init(const GuideElement& data, int index) {
  MainIcon->SetSprite(GameLogic::LoadAsset("HelpUI/" + data.Pic));
  Des->SetText(data.Desc);
  Des->SetFontSize(FontSizeOfPage(index));
}
