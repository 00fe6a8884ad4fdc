/*
 * Reports the start and the end of a puzzle level. A start stores the balance and difficulty in
 * levelDiffProperties, whether or not it sends an event. The finish merges that stored set with
 * the level's statistics and the balance at that moment, so one result shows both sides of the
 * level. Both name the puzzle through Puzzle(), which asks for the running level and does not read
 * it from the event.
 */
#include "analytics/TAEventTracker.h"

#include "analytics/TAHelp.h"
#include "core/Util.h"
#include "data/save/PlayerData.h"
#include "play/levels/LevelStatLogic.h"
#include "shop/ads/AdMng.h"

namespace {

using namespace TrackHelper;

Properties Puzzle() {
  return {{"level_id", PlayerData::Get().Level},
          {"playing_level_id", GetRunningPuzzleLevel()},
          {"level_kind", NameOf(GetLevelKind())},
          {"level_md5", GetRunningPuzzleMd5()}};
}

template <class Record>
Properties ChallengeOf(const Record& record) {
  return {{"dc_ymd", record.YmdDate}, {"dc_step", record.Step}, {"dc_is_today", record.IsToday}};
}

// The banners since the last report, counted by the rank of their unit.
Properties TakeBanners() {
  // Taking the records also resets them, so this may run only once for each report.
  const std::vector<BannerRecord> records = AdMng::Instance().FetchAndResetRecords();
  Util::PrintJsonStr(ToJson(records), "========bannerRecords:");
  std::map<std::string, int> counts;
  Properties banners;
  for (const BannerRecord& banner : records) {
    // A repeated name is added again with a higher count: two records of one name give 1, then 2.
    // The right total depends on += keeping the later value.
    banners += {{banner.LevelName + "_num", ++counts[banner.LevelName]},
                {banner.LevelName + "_ad_unit_id", banner.AdUnitId}};
  }
  return banners;
}

}  // namespace

void TAEventTracker::OnLevelStart(const LevelStartTrackEvent& start) {
  const PlayerData& player = PlayerData::Get();
  // Set before the condition below, because OnLevelFinish needs it for levels that send no begin
  // event too.
  levelDiffProperties = {{"level_diff", GetLevelDiff(IsDC())},
                         {"calc_hint_num", CalcHinNum()},
                         {"start_cash", player.Cash},
                         {"start_hint_num", player.HintNum},
                         {"start_super_hint_num", player.SuperHintNum}};
  // Step 1 started a second time sends nothing, and neither does step 2. The count must already
  // include this start, since 0 would fail the test.
  if (IsDC() && start.Step == 1 && LevelStatLogic::Instance().GetCurLevelStatInfo().StartTimes == 1) {
    TAHelp::Track("level_begin", Puzzle() + ChallengeOf(start));
  }
}

void TAEventTracker::OnLevelFinish(const LevelFinishTrackEvent& finish) {
  // Leaves before TakeBanners(), so the banners of a skipped replay are counted in the next result
  // that is sent.
  if (!IsDC() && IsRegularReplay()) return;
  const LevelStatInfo& stats = LevelStatLogic::Instance().GetCurLevelStatInfo();
  Properties result = Puzzle();
  result += {{"duration", stats.Time},
             {"hint_num", stats.HintNum},
             {"super_hint_num", stats.SuperHintNum},
             {"word_wrong_num", stats.WordWrongNum},
             {"is_internet_reachable", Util::IsInternetReachable()},
             {"IsNoError", finish.IsNoError}};
  const PlayerData& player = PlayerData::Get();
  result += {{"finish_cash", player.Cash},
             {"finish_hint_num", player.HintNum},
             {"finish_super_hint_num", player.SuperHintNum}};
  result += {{"card_num", GetCardNum()},
             {"card_set_num", GetCardSetNum()},
             {"card_set_full_num", GetCardSetFullNum()}};
  result += levelDiffProperties;
  if (IsDC()) result += ChallengeOf(finish);
  if (finish.WeekendActivityType != WeekendActivityType::None) {
    result += RaceOf(finish) + Properties{{"weekend_activity_score", finish.Score}};
  }
  TAHelp::Track("level_result", result + TakeBanners());
}
