/*
 * Draws the day's tasks, stores them and pays for them. The first check on a new day notes the old
 * ids and moves the date on, after which the list must be drawn; an empty list gets the fixed
 * starting tasks instead of a draw. A draw picks groups by weight and then rows within a group,
 * favouring groups that missed their targets. Every new list goes through Store, which replaces
 * the saved one.
 */
#include "progression/goals/AchievementLogic.h"

#include "core/DateTimeUtil.h"
#include "core/ListExtension.h"
#include "core/RandomHelper.h"
#include "data/save/PlayerData.h"
#include "data/tables/GoalTables.h"
#include "progression/cards/CardMngLogic.h"
#include "progression/goals/StatisticsData.h"

namespace {

using ListExtension::Contains;
using Rows = std::vector<const DailyTaskElement*>;

constexpr int UsualWeight = 1;
constexpr int NeglectedWeight = 2;

Rows EligibleRows() {
  const PlayerData& player = PlayerData::Get();
  return GetTable<DailyTaskTable>().Where([&](const DailyTaskElement& row) {
    // When IsBought is true, only rows with a positive PaidTrigger qualify; otherwise the level
    // alone decides.
    return row.MissionLevel <= player.Level && (!player.IsBought() || row.PaidTrigger > 0);
  });
}

// In the order of each group's first row.
std::vector<Rows> ByGroup(const Rows& rows) {
  std::vector<Rows> groups;
  for (const DailyTaskElement* row : rows) {
    const auto group = std::ranges::find(groups, row->MissionGroup,
                                         [](const Rows& own) { return own.front()->MissionGroup; });
    if (group == groups.end()) {
      groups.push_back({row});
    } else {
      group->push_back(row);
    }
  }
  return groups;
}

// Draws one of a pool that is not empty, and removes it.
template <class T, class WeightOf>
T TakeOne(std::vector<T>& pool, WeightOf weightOf) {
  std::vector<int> weights;
  std::ranges::transform(pool, std::back_inserter(weights), weightOf);
  // The weights run parallel to the pool, so the drawn number is used as an index into both.
  const auto drawn = pool.begin() + RandomHelper::GetRandomList(weights, 1).front();
  T taken = std::move(*drawn);
  pool.erase(drawn);
  return taken;
}

// A row's last and hardest variant is never drawn.
DailyTaskProgressData MakeTask(const DailyTaskElement& row) {
  return {.dailyTaskId = row.Id,
          .SecondDiffIndex = Random::Range(0, static_cast<int>(row.MissionNum.size()) - 1)};
}

std::vector<DailyTaskProgressData> FirstTasks() {
  const Rows rows = GetTable<DailyTaskTable>().Where([](const auto& row) { return row.FirstMission > 0; });
  std::vector<DailyTaskProgressData> tasks;
  for (const auto* row : ListExtension::Slice(rows, 0, AchievementLogic::UsualTaskCount)) {
    tasks.push_back(MakeTask(*row));
  }
  return tasks;
}

size_t WantedTaskCount() {
  return AchievementLogic::UsualTaskCount + (CardMngLogic::Instance().CheckCanOpenExtraDailyTask() ? 1 : 0);
}

void Store(std::vector<DailyTaskProgressData> tasks) {
  // Sorted by id, so the order of the list doesn't reveal the order of the draw. Replacing the
  // list invalidates pointers that FindTask gave out.
  std::ranges::stable_sort(tasks, {}, &DailyTaskProgressData::dailyTaskId);
  StatisticsData::Get().DailyTaskDataList = std::move(tasks);
  StatisticsData::Get().Save();
}

std::vector<int> TodaysIds() {
  std::vector<int> ids;
  for (const auto& task : StatisticsData::Get().DailyTaskDataList) ids.push_back(task.dailyTaskId);
  return ids;
}

std::string EachWithComma(const std::vector<int>& numbers) {
  std::string text;
  for (const int number : numbers) text += fmt::format("{},", number);
  return text;
}

// Points into the saved list and holds only until that list is replaced.
DailyTaskProgressData* FindTask(int taskId) {
  auto& tasks = StatisticsData::Get().DailyTaskDataList;
  const auto found = std::ranges::find(tasks, taskId, &DailyTaskProgressData::dailyTaskId);
  return found == tasks.end() ? nullptr : &*found;
}

}  // namespace

std::vector<DailyTaskProgressData> AchievementLogic::GetDailyTaskList() {
  // The day check must stand first, as it also moves the date. An empty list is filled even on a
  // day already checked.
  if (CanUpdateDailyTask() || StatisticsData::Get().DailyTaskDataList.empty()) GenDailyTaskList();
  return StatisticsData::Get().DailyTaskDataList;
}

bool AchievementLogic::CanUpdateDailyTask() {
  StatisticsData& record = StatisticsData::Get();
  const DateTime now = DateTimeUtil::Now();
  const bool isFirstCheck = record.NowDay.IsUnset();
  // Compares whole days, so a clock set back to an earlier day brings no new list.
  if (!isFirstCheck && now.Date() <= record.NowDay.Date()) return false;

  record.NowDay = isFirstCheck ? now : now.Date();
  // Must run before the draw, while the old list is still there. GenOneTask later avoids these
  // ids.
  SaveLastTaskId();
  record.Save();
  return true;
}

void AchievementLogic::SaveLastTaskId() { StatisticsData::Get().lastTaskId = TodaysIds(); }

void AchievementLogic::GenDailyTaskList() {
  // The starting tasks bypass InitTaskWeight, so the counters and the list of neglected groups
  // stay as they were.
  Store(StatisticsData::Get().DailyTaskDataList.empty() ? FirstTasks() : DrawTasks());
  Log::Info("每日任务上次未完成的任务组:{},新生成的每日任务ID为：{}", EachWithComma(unDoneList),
            EachWithComma(TodaysIds()));
}

// At most one task of each group; the usual three also differ in difficulty.
AchievementLogic::Tasks AchievementLogic::DrawTasks() {
  // Must precede the draw, because WeightOfGroup reads this list.
  unDoneList = InitTaskWeight();
  std::vector<Rows> groups = ByGroup(EligibleRows());
  Tasks tasks;
  std::set<int> difficulties;
  // Each pass uses up one group, even when it yields no task, so the loop ends and may leave fewer
  // tasks than wanted.
  while (tasks.size() < WantedTaskCount() && !groups.empty()) {
    Rows rows =
        TakeOne(groups, [this](const Rows& group) { return WeightOfGroup(group.front()->MissionGroup); });
    while (!rows.empty()) {
      const DailyTaskElement* row = TakeOne(rows, [](const auto*) { return UsualWeight; });
      // While fewer than three tasks are chosen, a row of a used difficulty is dropped and the
      // group's next one tried. With difficulties 1 and 2 taken, another 2 is passed over and a 3
      // accepted. The extra task may repeat a difficulty.
      if (!difficulties.insert(row->MissionDiff).second && tasks.size() < UsualTaskCount) continue;
      tasks.push_back(MakeTask(*row));
      break;
    }
  }
  return tasks;
}

int AchievementLogic::WeightOfGroup(int group) const {
  // With three groups left, one of them neglected, the weights are 2, 1, 1, so that one is drawn
  // half the time.
  return Contains(unDoneList, group) ? NeglectedWeight : UsualWeight;
}

// Answers the groups that fell short, and starts every counter afresh.
std::vector<int> AchievementLogic::InitTaskWeight() {
  std::vector<TaskWeight>& weights = StatisticsData::Get().weights;
  // The first call only sets up the counters from the table, so no group is reported as behind
  // yet.
  if (weights.empty()) {
    for (const DailyTaskElement& row : GetTable<DailyTaskTable>().GetAllElement()) {
      if (row.WeightJudge > 0)
        weights.push_back({.taskGroup = row.MissionGroup, .targetNum = row.WeightJudge});
    }
    return {};
  }
  std::vector<int> undone;
  for (TaskWeight& weight : weights) {
    // Reads and resets in one step: 2 of 5 reports the group, 5 of 5 doesn't, and both restart at
    // 0.
    if (std::exchange(weight.currentNum, 0) < weight.targetNum) undone.push_back(weight.taskGroup);
  }
  return undone;
}

void AchievementLogic::GenOneTask() {
  Tasks tasks = StatisticsData::Get().DailyTaskDataList;
  // More than the usual count means the extra task is already there, so repeated calls add
  // nothing.
  if (tasks.size() > UsualTaskCount) return;

  Rows candidates = EligibleRows();
  std::erase_if(candidates, [&](const DailyTaskElement* row) {
    return std::ranges::any_of(tasks, [row](const DailyTaskProgressData& task) {
      // A task whose row has left the table blocks no group.
      return task.Row() && task.Row()->MissionGroup == row->MissionGroup;
    });
  });
  while (!candidates.empty()) {
    const auto* row =
        TakeOne(candidates, [this](const auto* own) { return WeightOfGroup(own->MissionGroup); });
    // The rejected row has already left the pool, so the loop still ends. If all are rejected, the
    // list stays unchanged.
    if (Contains(StatisticsData::Get().lastTaskId, row->Id)) continue;
    tasks.push_back(MakeTask(*row));
    return Store(std::move(tasks));
  }
}

std::optional<DailyTaskProgressData> AchievementLogic::GetDailyTaskProgressDataByTaskId(int taskId) const {
  const DailyTaskProgressData* task = FindTask(taskId);
  return task ? std::optional(*task) : std::nullopt;
}

void AchievementLogic::GetDailyTaskReward(int taskId) {
  DailyTaskProgressData* task = FindTask(taskId);
  if (!task || !task->IsClaimable()) return;
  // Marked before paying, so anything that reads the list during the payment finds the task
  // already claimed.
  task->isGetRewards = true;
  // Paying raises events that may replace the list, so it comes last.
  const int amount = CardMngLogic::Instance().BackDailyTaskReward(task->Reward());
  // The row is read through `task` before the call starts, and the pointer isn't used after it.
  AddRewardNumByType(static_cast<GoalReward>(task->Row()->RewardType), amount);
  StatisticsData::Get().Save();
}

int AchievementLogic::UnGetRewardByTask() const {
  return std::ranges::count_if(StatisticsData::Get().DailyTaskDataList, &DailyTaskProgressData::IsClaimable);
}
