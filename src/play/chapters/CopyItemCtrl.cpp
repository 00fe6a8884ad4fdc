/*
 * Fills one level's entry from its table element and lets the level's standing choose the icon,
 * the colours and whether a tap does anything. Init has to run first, since Play uses the element
 * and the standing it stores.
 */
#include "play/chapters/CopyItemCtrl.h"

#include "data/tables/LevelTables.h"
#include "play/chapters/ChooseCopyMoDule.h"
#include "play/chapters/ChooserColors.h"
#include "play/levels/LevelEntry.h"

void CopyItemCtrl::Init(std::shared_ptr<const LevelElement> data) {
  data_ = std::move(data);
  type_ = PlayerData::CheckThisLevelType(data_->Id);
  CopyMsg->SetText("  " + data_->Theme);
  LevelID->SetText(data_->Id);
  TypeImage->SetSprite(ChooseCopyMoDule::IconOf(type_));
  ChangeType(type_ == LevelStanding::Ahead);
  EnterGame->OnClick(this, &CopyItemCtrl::Play);
}

void CopyItemCtrl::ChangeType(bool islock) {
  for (const Ref<Text>& text : {Ref(CopyMsg), Ref(LevelID)}) text->SetColor(ChooserColors::Words.For(islock));
  for (const Ref<Image>& image : {WidgetOn<Image>(EnterGame), Ref(TypeImage), Ref(MaskImage)}) {
    image->SetColor(ChooserColors::LevelTint.For(islock));
  }
}

void CopyItemCtrl::Play() {
  // The standing is the one read in Init, so the tap agrees with the colours on show.
  if (type_ == LevelStanding::Ahead) return;
  GetModule<ChooseCopyMoDule>()->CloseAtOnce();
  GameLogic::EnterLevel(data_);
}
