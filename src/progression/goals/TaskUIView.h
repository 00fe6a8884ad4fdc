/*
 * Declares the view that the goals screen's module drives: the module starts it with InitUI and
 * later renews the page, the badges or the cash separately.
 */
#pragma once

#include "progression/goals/TaskItemView.h"
#include "ui/UIPanel.h"

// The two pages of the goals screen, and their tabs.
class TaskUIView : public UIPanel {
 public:
  void InitUI(const OpenSettingOption& option);
  void ShowUI() override;

  void RefreshPage();
  void InitRedNum();
  void InitCash();

  WIDGET(Button, close);
  WIDGET(Text, cashTxt);
  WIDGET(Image, goldImg);

 private:
  void OnBound() override;
  void OnFrame() override;

  void SelectTab(bool showsTasks);
  void InitTaskView();
  void InitAchievementView();

  WIDGET(Toggle, taskToggle);
  WIDGET(Text, taskTxt);
  WIDGET(Image, taskImg);
  WIDGET(Node, taskRedGo);
  WIDGET(Text, taskRedNum);
  WIDGET(Node, taskRoot);
  // Fixed rows of the panel; their number also decides whether a longer task list is shown whole.
  WIDGETS(TaskItemView, taskRows);

  WIDGET(Toggle, achievementToggle);
  WIDGET(Text, achievementTxt);
  WIDGET(Image, achievementImg);
  WIDGET(Node, achievementRedGo);
  WIDGET(Text, achievementRedNum);
  WIDGET(Node, achievementRoot);
  WIDGET(RecycleList, loopListView);

  // Kept because the task rows are filled again long after InitUI.
  OpenSettingOption openUIData;
  // The list asks for its items by index into this, so it has to keep its order while the list is
  // in use.
  std::vector<AchievementType> achieventTypeList;
};
