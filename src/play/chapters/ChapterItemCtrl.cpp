/*
 * Fills one chapter row and animates its folding. Init takes the row's look from the player's
 * progress and its fold state from the chooser, so a row can be filled again for another chapter.
 * Both Init and the fold animation go through ShowUnfolded, and taps on the header are handed to
 * the chooser, which calls ChangeCopyItem back.
 */
#include "play/chapters/ChapterItemCtrl.h"

#include "core/AssetRules.h"
#include "data/tables/LevelTables.h"
#include "play/chapters/ChooseCopyMoDule.h"
#include "play/chapters/ChooserColors.h"
#include "play/levels/InfinityLogic.h"

namespace {

constexpr float FoldSeconds = 0.2f;
constexpr float FoldedY = -15;
constexpr float UnfoldedY = -140;
// From one level to the next, when unfolded. Folded, they lie on one another behind the header.
constexpr float LevelPitch = 126;

}  // namespace

bool ChapterItemCtrl::CheckIsHaveThisLevel(const ChapterElement& chapter, int level) {
  return chapter.Holds(level);
}

void ChapterItemCtrl::Init(std::shared_ptr<const ChapterElement> data, int index) {
  data_ = std::move(data);
  index_ = index;
  // The chapter is judged by its level nearest to the player's. For levels 11 to 20, a player at 5
  // is judged by 11, one at 14 by 14, and one at 30 by 20.
  const int nearest = std::clamp(PlayerData::Get().Level, data_->BeginLevel, data_->EndLevel);
  type_ = PlayerData::CheckThisLevelType(nearest);

  ShowMsg->SetText(fmt::format("CHAPTER {}", data_->Id));
  LevelMsg->SetText(fmt::format("{} - {}", data_->BeginLevel, data_->EndLevel));
  TypeIcon->SetSprite(ChooseCopyMoDule::IconOf(type_));
  ChangeType(type_ == LevelStanding::Ahead);
  ThisBtn->OnClick(this, &ChapterItemCtrl::OnHeaderClick);

  // A fold left running from before would go on overwriting the state set below.
  Tween::KillAllOf(this);
  const bool isUnfolded = GetModule<ChooseCopyMoDule>()->IsUnfolded(index);
  if (isUnfolded) InitLevel();
  ShowUnfolded(isUnfolded ? 1 : 0);
}

void ChapterItemCtrl::ChangeType(bool islock) {
  ShowMsg->SetColor(ChooserColors::Title.For(islock));
  LevelMsg->SetColor(ChooserColors::Words.For(islock));
  WidgetOn<Image>(ThisBtn)->SetColor(ChooserColors::ChapterTint.For(islock));
  TypeIcon->SetColor(ChooserColors::ChapterTint.For(islock));
}

// The highest level comes first; one that the table lacks is left out.
void ChapterItemCtrl::InitLevel() {
  std::vector<std::shared_ptr<const LevelElement>> levels;
  for (int id = data_->EndLevel; id >= data_->BeginLevel; --id) {
    if (auto level = InfinityLogic::Instance().GetLevelElement(id)) levels.push_back(std::move(level));
  }
  const auto items =
      GameLogic::AddChildrenInLayoutGroup(CopyParent, CopyItem, static_cast<int>(levels.size()));
  for (size_t i = 0; i < items.size(); ++i) items[i]->Init(levels[i]);
}

void ChapterItemCtrl::ChangeCopyItem(bool active) {
  // Folding keeps the level items, so that they can be seen sliding shut.
  if (active) InitLevel();
  Tween::KillAllOf(this);
  // Starting from the current share lets a fold turn back halfway without a jump.
  Tweens::Value(this, unfolded_, active ? 1 : 0, FoldSeconds, [this](float share) { ShowUnfolded(share); });
}

void ChapterItemCtrl::ShowUnfolded(float share) {
  unfolded_ = share;
  CopyParent->SetActive(share > 0);
  CopyParent->GetNode()->SetAnchoredPosition({0, Lerp(FoldedY, UnfoldedY, share)});
  // The spacing is the pitch less the item's own height. For items 100 high, a share of 1 gives
  // 26, 0.5 gives -37, and 0 gives -100, which puts them all in one place.
  CopyParent->SetSpacing(Vec2(LevelPitch * share - CopyItem->GetNode()->Size().y));
  CopyParent->Measure();
  fitter->Check();
}

void ChapterItemCtrl::OnHeaderClick() {
  if (type_ != LevelStanding::Ahead) GetModule<ChooseCopyMoDule>()->ChangeNowSelectChapter(*this);
}
