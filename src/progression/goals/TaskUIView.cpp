/*
 * Fills the goals screen, which has a fixed set of task rows on one page and a recycled list of
 * achievement chains on the other. SelectTab switches the page roots and then calls RefreshPage,
 * which goes by the root that is active, so the roots have to be switched first. Badges and cash
 * are filled apart from the pages, and OnFrame watches for the moment when the daily tasks must be
 * drawn anew.
 */
#include "progression/goals/TaskUIView.h"

#include "core/AssetRules.h"
#include "data/save/PlayerData.h"
#include "progression/goals/AchievementItemView.h"
#include "progression/goals/AchievementLogic.h"

namespace {

constexpr Color ActiveCaption = Color::Hex(0x2ba901);
constexpr Color InactiveCaption = Color::Hex(0x8f6d38);

// The open tab takes no taps, so that one of the two is always on.
void ShowTab(Toggle& toggle, Text& caption, bool isOn) {
  toggle.SetOn(isOn);
  toggle.SetInteractable(!isOn);
  caption.SetColor(isOn ? ActiveCaption : InactiveCaption);
}

// A list that is too short shows nothing, and one that is too long only the usual tasks.
size_t ShownTaskCount(size_t tasks, size_t rows) {
  if (tasks < AchievementLogic::UsualTaskCount) return 0;
  // A longer list is shown whole only when it has exactly one task for each row of the panel.
  return tasks == rows ? tasks : AchievementLogic::UsualTaskCount;
}

void ShowBadge(Node& badge, Text& label, int count) {
  badge.SetActive(count > 0);
  label.SetText(count);
}

}  // namespace

void TaskUIView::OnBound() {
  taskToggle->OnClick(this, [this] { SelectTab(true); });
  achievementToggle->OnClick(this, [this] { SelectTab(false); });
}

void TaskUIView::InitUI(const OpenSettingOption& option) {
  AchievementLogic::Instance().SyncLocalMedalNum();
  // Has to be set before SelectTab, which fills the task rows with it.
  openUIData = option;
  SelectTab(true);
  InitRedNum();
  InitCash();
}

void TaskUIView::ShowUI() {
  InitCash();
  RefreshPage();
}

// The tasks renew at midnight, also while they are being looked at.
void TaskUIView::OnFrame() {
  if (!AchievementLogic::Instance().CanUpdateDailyTask()) return;
  AchievementLogic::Instance().GenDailyTaskList();
  // Called directly and not through RefreshPage, so that the task rows are renewed even while the
  // achievements are in view.
  InitTaskView();
  InitRedNum();
}

void TaskUIView::SelectTab(bool showsTasks) {
  ShowTab(*taskToggle, *taskTxt, showsTasks);
  ShowTab(*achievementToggle, *achievementTxt, !showsTasks);
  taskImg->SetSprite(GameLogic::LoadAsset(showsTasks ? "Task/meiritubiao" : "Task/meiritubiao2"));
  achievementImg->SetSprite(GameLogic::LoadAsset(showsTasks ? "Task/jiangbei2" : "Task/jiangbeitubiao"));
  taskRoot->SetActive(showsTasks);
  achievementRoot->SetActive(!showsTasks);
  RefreshPage();
}

void TaskUIView::RefreshPage() {
  if (taskRoot->IsActive()) {
    InitTaskView();
  } else {
    InitAchievementView();
  }
}

void TaskUIView::InitRedNum() {
  ShowBadge(*taskRedGo, *taskRedNum, AchievementLogic::Instance().UnGetRewardByTask());
  ShowBadge(*achievementRedGo, *achievementRedNum, AchievementLogic::Instance().UnGetRewardByAchievement());
}

void TaskUIView::InitCash() { cashTxt->SetText(PlayerData::Get().Cash); }

void TaskUIView::InitTaskView() {
  const std::vector<DailyTaskProgressData> tasks = AchievementLogic::Instance().GetDailyTaskList();
  const size_t shown = ShownTaskCount(tasks.size(), taskRows.size());
  for (size_t i = 0; i < taskRows.size(); ++i) {
    // A task without a table row hides its own row, and the later tasks keep their places. The
    // index is tested first because there may be fewer tasks than rows.
    const bool isShown = i < shown && tasks[i].Row();
    taskRows[i]->SetActive(isShown);
    if (isShown) taskRows[i]->InitViewData(tasks[i], openUIData);
  }
}

void TaskUIView::InitAchievementView() {
  // The types are gathered once. Later calls only refresh the list, so its length and order stay
  // as they were at set-up.
  if (loopListView->IsSetUp()) return loopListView->Refresh();

  achieventTypeList = AchievementLogic::Instance().GetAchievementTypeList();
  std::erase_if(achieventTypeList, [](AchievementType type) {
    const AchievementProgressData* chain = AchievementLogic::Instance().GetAchievementProgressByType(type);
    // A type without progress has no chain yet and stays in the list; dropped are the chains whose
    // current step is gone from the table.
    return chain && !chain->Row();
  });
  loopListView->SetUp(static_cast<int>(achieventTypeList.size()), [this](int index) {
    const auto item = loopListView->NewItem<AchievementItemView>("achievementItem");
    item->InitViewData(achieventTypeList[index]);
    return item;
  });
}
