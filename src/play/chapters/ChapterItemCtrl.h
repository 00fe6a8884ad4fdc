#pragma once

#include "data/save/PlayerData.h"
#include "play/chapters/CopyItemCtrl.h"
#include "ui/SizeFitter.h"

struct ChapterElement;

// One row of the chooser: a chapter's header, and its levels that fold out below. The list follows its
// height.
class ChapterItemCtrl : public Script {
 public:
  static bool CheckIsHaveThisLevel(const ChapterElement& chapter, int level);

  void Init(std::shared_ptr<const ChapterElement> data, int index);
  int Index() const { return index_; }
  // Unfolds or folds, with its animation.
  void ChangeCopyItem(bool active);

 private:
  void ChangeType(bool islock);
  void InitLevel();
  // From 0, folded, to 1.
  void ShowUnfolded(float share);
  void OnHeaderClick();

  WIDGET(Text, ShowMsg);
  WIDGET(Text, LevelMsg);
  WIDGET(Button, ThisBtn);
  WIDGET(Image, TypeIcon);
  WIDGET(LayoutGroup, CopyParent);
  WIDGET(CopyItemCtrl, CopyItem);
  WIDGET_AT(SizeFitter, fitter, ".");

  std::shared_ptr<const ChapterElement> data_;
  int index_ = 0;
  LevelStanding type_ = LevelStanding::None;
  float unfolded_ = 0;
};
