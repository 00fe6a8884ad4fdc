/*
 * Fetches the group's ranking, merges the player into it and draws the list, with an animation
 * when the player has climbed. TestGetGroupRankInfo runs the sequence: MergeRanking stores the new
 * list, then the rows are drawn at once, or MoveToSetIndex2 first plays the climb over a copy with
 * the player in the old place. A pending climb_ holds back RefreshAllItem. StopUpdatePos is true
 * while Updata may place the floating copy of the own row, and false while the climb moves it.
 */
#include "live/race/MedalRaceModule.h"

#include "data/net/GameNetwork.h"
#include "data/save/PlayerData.h"
#include "live/race/RaceRules.h"
#include "live/race/WeekendActivityData.h"

namespace {

constexpr float RowHeight = BadgeItemCtrl::Height;
// How far beyond the edge of the list the floating row is held.
constexpr float PinOverhang = 6;
// A climb of this many rows no longer fits in sight.
constexpr int ScrollingClimb = 5;
constexpr float ClimbMargin = 200;
constexpr int SlowClimb = 4;
constexpr float SlowClimbSeconds = 1, QuickClimbSeconds = 0.5f;

// The own row's index before and after a merge.
struct Move {
  // With either index left at -1, IsClimb answers false.
  int NowLevel = -1, TargetLevel = -1;
};

// Not the screen's own task: a reply that comes after it has closed is still merged and saved.
Task<std::optional<Move>> MergeRanking(bool isLocal) {
  std::optional<std::vector<GroupPlayerRankInfo>> ranking;
  try {
    if (isLocal) {
      ranking = WeekendActivityData::Get().CopyBadgeItemDatas();
    } else {
      ranking = co_await GameNetwork::GetGroupRankInfo(GameConfig::WeekendActivity::Strategy,
                                                       PlayerData::Get().Id(),
                                                       WeekendActivityData::Get().LeaguePlayed());
    }
  } catch (const Error& error) {
    Log::Info("GameNetwork-GetGroupRankInfo Error: {}", error.what());
  }
  // A failed request leaves the ranking unset and counts the same as an empty one: the stored list
  // stays as it was.
  if (!ranking || ranking->empty()) co_return std::nullopt;
  if (Log::IsEnabled()) Log::Info("rankInfos: {}", ToJson(*ranking).dump(2));

  Move move;
  WeekendActivityData& race = WeekendActivityData::Get();
  race.MedaDataList = GameLogic::AddPlayerInGroup(*ranking, move.NowLevel, move.TargetLevel);
  race.Save();
  co_return move;
}

// A smaller index is a better place, so 7 to 3 is a climb while 3 to 3 and 3 to 5 are not. The
// bound on NowLevel keeps the insertion in RowsBeforeClimb within the list.
bool IsClimb(const Move& move) {
  const WeekendActivityData& race = WeekendActivityData::Get();
  return !race.IsEndData && move.TargetLevel >= 0 && move.TargetLevel < move.NowLevel &&
         move.NowLevel < std::ssize(race.MedaDataList);
}

// The stored list with the player still in the old place, and a gap in the new one.
std::vector<BadgeItemData> RowsBeforeClimb(int from, int to) {
  std::vector<BadgeItemData> rows = WeekendActivityData::Get().MedaDataList;
  // For a climb from 3 to 1 the stored list A, own, B, C, D becomes A, gap, B, C, own, D. It is
  // one row longer, and the own row stands at from + 1.
  const BadgeItemData own = std::exchange(rows[to], {.BadgeCount = BadgeItemData::Placeholder});
  rows.insert(rows.begin() + from + 1, own);
  // The own row was copied with its new rank, so the ranks are worked out again for the old order.
  NumberRows(rows);
  return rows;
}

}  // namespace

Task<bool> MedalRaceModule::TestGetGroupRankInfo(bool isLocal) {
  View->Loading->SetActive(true);
  const std::optional<Move> move = co_await MergeRanking(isLocal);
  if (!move) co_return false;

  // A climb from an earlier call still uses the drawn rows, so this one waits until it is over.
  co_await WaitUntil([this] { return !climb_.IsPending(); });
  View->Loading->SetActive(false);
  RevealList();
  if (IsClimb(*move)) {
    SetIsCanCtrl(false);
    climb_ = View->StartRoutine(MoveToSetIndex2(move->NowLevel, move->TargetLevel));
    co_await climb_;
    // Replaces the climb's longer copy with the stored list. It has to come after the wait, since
    // RefreshAllItem does nothing while the climb is pending.
    RefreshAllItem();
  } else {
    RefreshAllItem();
    View->ItemParent->SetOffset(
        View->SpanObjTool->GetItemPosByIndex(move->TargetLevel, View->ListArea->Size().y / 2));
  }
  StopUpdatePos = true;
  co_return true;
}

void MedalRaceModule::RefreshAllItem() {
  if (!climb_.IsPending()) DrawRows(WeekendActivityData::Get().MedaDataList);
}

void MedalRaceModule::DrawRows(const Rows& rows) {
  std::vector<std::string> templates;
  for (const BadgeItemData& row : rows) {
    // The gap uses the own row's template, as it is the own row that will fill it.
    templates.emplace_back(row.IsOwn() || row.BadgeCount == BadgeItemData::Placeholder ? "Item1" : "Item2");
  }
  // Read before the rows are rebuilt and clamped afterwards, because a shorter list may no longer
  // reach the old offset.
  const float offset = View->ItemParent->Offset();
  ItemCtrlList = View->SpanObjTool->AddChildrenInLayoutGroup<BadgeItemCtrl>(templates);
  for (size_t i = 0; i < rows.size(); ++i) ItemCtrlList[i]->Init(rows[i]);
  View->SpanObjTool->UpdatePos();
  View->ItemParent->SetOffset(std::clamp(offset, 0.f, View->ItemParent->MaxOffset()));
  if (const int own = OwnRowIndex(rows); own >= 0) View->nowshouitem->Init(rows[own]);
}

void MedalRaceModule::RevealList() {
  constexpr float FadeSeconds = 0.2f;
  Tweens::Fade(View->ShowListCanvasGroup, 1, FadeSeconds);
}

// Rows sit inside the scrolled content, while the floating row is placed by the height answered
// here; Updata and the climb both compare the two in this one space.
float MedalRaceModule::HeightInView(const NodeRef& row) const {
  return View->ShowListCanvasGroup->FromCanvas(row->CanvasPosition()).y;
}

Task<> MedalRaceModule::MoveToSetIndex2(int from, int to) {
  // Keeps Updata from placing the floating row while the tween carries it.
  StopUpdatePos = false;
  const Rows rows = RowsBeforeClimb(from, to);
  DrawRows(rows);
  const Ref<BadgeItemCtrl> gap = ItemCtrlList[to];
  // The gap inserted further up has pushed the old place down by one.
  const Ref<BadgeItemCtrl> oldPlace = ItemCtrlList[from + 1];
  const Ref<BadgeItemCtrl> floating = View->nowshouitem;
  // The gap starts closed, and the old place turns invisible but keeps its height, so the list
  // looks as it did before the climb. UpdatePos must run before the offset is worked out from
  // these heights.
  gap->SetHeight(0);
  oldPlace->CanvasGroup->SetAlpha(0);
  View->SpanObjTool->UpdatePos();
  // Brings the old place to the bottom of the visible area, one row's height above its edge, as
  // far as the end of the list allows.
  const float oldOffset =
      View->SpanObjTool->GetItemPosByIndex(from + 1, View->ListArea->Size().y - RowHeight);
  View->ItemParent->SetOffset(std::min(oldOffset, View->ItemParent->MaxOffset()));

  const float seconds = from - to >= SlowClimb ? SlowClimbSeconds : QuickClimbSeconds;
  floating->SetActive(true);
  floating->GetNode()->SetLocalPosition({0, HeightInView(oldPlace)});
  Tweens::LocalMoveY(floating, StartClimbScroll(from, to, seconds), seconds);

  BadgeItemData climber = rows[from + 1];
  const int oldRank = climber.Rank, newRank = rows[to].Rank;
  // The gap grows by what the old place loses, so the list keeps its length: at a progress of 0.25
  // they are 41 and 123 high. The rank is cut to whole places; from 9 to 5 it shows 7 half-way and
  // reaches 5 only at the end.
  const auto step = [=, this](float progress) mutable {
    gap->SetHeight(progress * RowHeight);
    oldPlace->SetHeight((1 - progress) * RowHeight);
    View->SpanObjTool->UpdatePos();
    climber.Rank = oldRank - static_cast<int>((oldRank - newRank) * progress);
    floating->Init(climber);
  };
  co_await Tweens::Value(View->SpanObjTool, 0, 1, seconds, step)->SetEase(Ease::Linear)->Finished();
}

// Answers the height at which the gap will end up.
float MedalRaceModule::StartClimbScroll(int from, int to, float seconds) {
  const Ref<ScrollView> list = View->ItemParent;
  // A short climb leaves the list where it is, so the gap's present height is also the final one.
  if (from - to < ScrollingClimb) return HeightInView(ItemCtrlList[to]);
  const float offset = View->SpanObjTool->GetItemPosByIndex(to, ClimbMargin);
  // The list is captured by value because the tween runs on after this function has returned.
  Tweens::Value(View->SpanObjTool, list->Offset(), offset, seconds, [list](float now) {
    list->SetOffset(now);
  })->SetEase(Ease::InOutCubic);
  // The rows above the gap have their full height, so it lies to * RowHeight down the content. An
  // offset of 600 with to = 5 gives 600 - 820 = -220, that is 220 below the top.
  return offset - to * RowHeight;
}

void MedalRaceModule::Updata() {
  if (!StopUpdatePos) return;
  const int own = OwnRowIndex(WeekendActivityData::Get().MedaDataList);
  // MergeRanking stores the new list before it is drawn, so the index may lie beyond the rows that
  // exist now.
  if (own < 0 || own >= std::ssize(ItemCtrlList)) return View->nowshouitem->SetActive(false);

  const float height = HeightInView(ItemCtrlList[own]);
  // Heights run downwards from 0 at the top. For an area 1030 high the range is -872 to 6, and a
  // row beyond it is held at the nearer end.
  const float pinned = std::clamp(height, RowHeight - View->ListArea->Size().y - PinOverhang, PinOverhang);
  // Inside the range clamp returns the height unchanged, so the exact comparison holds. Either the
  // row in the list or its floating copy is visible, not both.
  const bool isInSight = pinned == height;
  ItemCtrlList[own]->CanvasGroup->SetAlpha(isInSight ? 1 : 0);
  View->nowshouitem->SetActive(!isInSight);
  View->nowshouitem->GetNode()->SetLocalPosition({0, pinned});
}
