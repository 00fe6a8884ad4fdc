/*
 * Binds keys to cheats and small probes, which report through the error log. OnFrame hands the
 * table to RunShortcuts, and the component itself holds no state. The actions go through shared
 * records, logic singletons and modules, so those must be ready before a key is pressed: nothing
 * here waits for start-up.
 */
#include "devtools/TestLuckSpan.h"

#include "core/DateTimeUtil.h"
#include "data/save/OtherData.h"
#include "data/save/PlayerData.h"
#include "data/tables/CardTables.h"
#include "devtools/Cheats.h"
#include "devtools/Shortcuts.h"
#include "live/pass/BattlePassLogic.h"
#include "live/wheels/WheelrewardUIModule.h"
#include "play/board/GameLogicCtrl.h"
#include "progression/cards/CardMngLogic.h"
#include "track/LiveEvents.h"

namespace devtools {
namespace {

void DrawChapterCards() {
  const int tier = Random::Range(1, 5);
  for (const CardItemData& card : CardMngLogic::Instance().GetChapterCards()) {
    Log::Error("段位 - {} ---  {}    ----  {}", tier, card.CardID, card.IsNew ? "新牌" : "旧牌");
  }
}

void AddHints() {
  PlayerData::Get().AddSuperHint(10, /*refreshall=*/true);
  PlayerData::Get().AddHint(10, /*refreshall=*/true);
}

void OpenLuckySpin() {
  // The event goes out before the wheel opens, as if the button had appeared after wrong moves in
  // a row.
  LuckySpinButtonAppearTrackEvent{.WrongType = LuckySpinLevelWrongType::Consequent}.Trigger();
  GetModule<WheelrewardUIModule>()->StartModule();
}

void LogVideos() {
  const OtherData& other = OtherData::Get();
  for (const auto& day : other.WatchVideoNumDatalist)
    Log::Error("{}       ----    {}", day.TimeData, day.Num);
  Log::Error("{}", other.GetLastSevenDayWatchVideoAverage(DateTimeUtil::Now()));
}

void UseFreeSuperHint() {
  const Ref<GameLogicCtrl> board = GetModule<GameLogicCtrl>();
  // The hint is used only on an open board with a game in progress, and is asked for without cash.
  if (board->IsOpen() && board->GamePlaying) board->UseSuperHint(/*isusecash=*/false, /*usecashnum=*/0);
}

// The three ids under A are the cards that UnlockCards leaves locked.
constexpr Shortcut Shortcuts[] = {
    {"A", [] { Cheats::UnlockCards({10102, 10202, 10302}); }},
    {"S", Cheats::ClearCards},
    {"D", DrawChapterCards},
    {"L", AddHints},
    {"J", OpenLuckySpin},
    {"K", LogVideos},
    {"N", [] { BattlePassLogic::Instance().AddMultipleTime(2, 1, /*notrefresh=*/false); }},
    {"M", [] { BattlePassLogic::Instance().AddMultipleTime(4, 1, /*notrefresh=*/false); }},
    {"P", UseFreeSuperHint},
};

}  // namespace

void TestLuckSpan::OnStart() { Log::Error("{}", (DateTimeUtil::Now() - DateTime::UnixEpoch()).ticks / 1000); }
void TestLuckSpan::OnFrame() { RunShortcuts(Shortcuts); }

// Logs 1 to 5 at once. A callback that runs after the loop logs 5, not the number of its own turn,
// because the lambdas copy the pointer and not the value. The shared pointer also keeps the
// counter alive after this function returns.
void TestLuckSpan::test() {
  const auto counter = std::make_shared<int>(0);
  while (*counter < 5) {
    Log::Error("{}", ++*counter);
    DOTimer::Delay(nullptr, "zz", 2, [counter] { Log::Error("{}", *counter); });
  }
}

}  // namespace devtools
