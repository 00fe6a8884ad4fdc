#pragma once

#include "data/save/PlayerData.h"
#include "ui/ScreenModule.h"

class ChapterItemCtrl;
struct ChapterElement;
struct LevelElement;

class ChooseCopyView : public UIPanel {
 public:
  WIDGET(Button, HomeBtn);
  WIDGET(RecycleList, ChapterList);
};

// The chapter chooser: an endless list of chapters, of which one at a time is unfolded into its levels.
class ChooseCopyMoDule : public ScreenModule<ChooseCopyView> {
 public:
  ChooseCopyMoDule() : ScreenModule("UI/ChooseCopyUI", {.openClip = "", .closeClip = ""}) {}

  // Null when no chapter holds the level.
  static std::shared_ptr<const ChapterElement> CheckThisCopyIsChapter(const LevelElement& level);
  static Sprite IconOf(LevelStanding standing);

  void ChangeNowSelectChapter(ChapterItemCtrl& item);
  bool IsUnfolded(int index) const { return index == index_; }
  void RefreshAllItem();
  void GameOer() override;

 private:
  static constexpr int NoChapter = -1;

  void OnOpen() override;
  NodeRef OmGetItemByIndex(int index);
  void GoHome();

  // In the list, of the unfolded chapter.
  int index_ = NoChapter;
};
