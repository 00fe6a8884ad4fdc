/*
 * Turns ad, weekend, midweek, daily task, battle pass, word game and cloud sync events into
 * analytics events, with one handler for each. The helpers at the top are templates over the
 * record, so that the start and finish, or the complete and claim, of one feature send the same
 * keys. Handlers add a context from the tracker, either the player's level or the level being
 * played, and then what is particular to the event. Nothing is stored between calls.
 */
#include "analytics/TAEventTracker.h"

#include "analytics/TAHelp.h"
#include "data/save/PlayerData.h"

namespace {

using TAHelp::Track;

// Reads the player at the moment of sending. The cash is the amount after a change only if the
// event is raised once that change has been made.
Properties Balance() {
  return {{"level_id", PlayerData::Get().Level}, {"cash_change_after", PlayerData::Get().Cash}};
}

template <class Record>
Properties MidWeekOf(const Record& record) {
  return {{"midweek_activity_type", NameOf(record.MidWeekActivityType)},
          {"midweek_activity_date", record.StartYmdDate}};
}

// Serves completion and claim alike, so the two can be matched by task_id. Any record passed in
// must have these three fields.
template <class Record>
Properties TaskOf(const Record& record) {
  return Properties{{"task_id", record.TaskId},
                    {"task_diff", record.TaskDiff},
                    {"goat_type", NameOf(record.GoalType)}} +
         Balance();
}

// Own holds what only one kind of event has and may stay empty, as for an unlock. A claim, for
// example, gives is_free and chest_num, which land between the stage and the time left.
template <class Record>
Properties PassOf(const Record& record, const Properties& own = {}) {
  return Properties{{"battle_pass_id", record.BattlePassId}, {"battle_pass_stage", record.BattlePassStage}} +
         own + Properties{{"left_time", record.LeftTime}} + Balance();
}

template <class Record>
Properties WordOf(const Record& record) {
  return {{"wordday_level_id", record.WordDayLevelId}, {"wordday_ymd", record.YmdDate}};
}

template <class Record>
Properties SyncOf(const Record& record) {
  return {{"is_succ", record.IsSucc}, {"sync_account_type", NameOf(record.SyncAccountType)}};
}

}  // namespace

void TAEventTracker::OnInterstitialAd(const InterstitialAdTrackEvent& ad) {
  // The event also comes for an ad that was not shown, and that one is not reported.
  if (ad.IsShow) Track("ad_interstitial", LevelContext());
}

void TAEventTracker::OnRewardedAd(const RewardedAdTrackEvent& ad) {
  // A time of 0 sends nothing, so only ads with an earned reward are counted.
  if (ad.earnedRewardTime != 0) Track("ad_rewarded", LevelContext());
}

void TAEventTracker::OnWeekendActivityStart(const WeekendActivityStartTrackEvent& race) {
  Track("weekend_activity_start", GroupOf(race));
}

void TAEventTracker::OnWeekendActivityFinish(const WeekendActivityFinishTrackEvent& race) {
  const Properties result{{"weekend_activity_score", race.Score},
                          {"weekend_activity_rank", race.Rank},
                          {"weekend_activity_reward_stage", race.RewardStage},
                          {"weekend_activity_league_change", NameOf(race.LeagueChange)},
                          {"weekend_activity_level_num", race.LevelNum},
                          {"weekend_activity_spin_ticket_num", race.SpinTicketNum},
                          {"weekend_activity_spin_rv_num", race.SpinRVNum}};
  // GroupOf gives the same level, race and group keys as at the start, which lets a finish be
  // joined to its start.
  Track("weekend_activity_finish", GroupOf(race) + result);
}

void TAEventTracker::OnMidWeekActivityStart(const MidWeekActivityStartTrackEvent& week) {
  // Takes only the player's level, without the kind of level or the one being played.
  Track("midweek_activity_start", PlayersLevel() + MidWeekOf(week));
}

void TAEventTracker::OnMidWeekActivityFinish(const MidWeekActivityFinishTrackEvent& week) {
  const Properties result{{"midweek_activity_score", week.Score},
                          {"midweek_activity_reward_stage", week.RewardStage},
                          {"midweek_activity_level_num", week.LevelNum}};
  Track("midweek_activity_finish", PlayersLevel() + MidWeekOf(week) + result);
}

void TAEventTracker::OnDCMainButtonClick(const DCMainButtonClickTrackEvent&) {
  Track("dc_main_button_click", LevelContext());
}

void TAEventTracker::OnDailyTaskComplete(const DailyTaskCompleteTrackEvent& task) {
  Track("daily_task_complete", TaskOf(task));
}

// The gains of a claim come before it.
void TAEventTracker::OnDailyTaskReward(const DailyTaskRewardTrackEvent& task) {
  LogGain(GainOf(task));
  Track("daily_task_claim", TaskOf(task));
}

void TAEventTracker::OnBattlePassReward(const BattlePassRewardTrackEvent& claim) {
  // The gain goes out first here too, as for a daily task, and the claim then adds the state of
  // the pass.
  LogGain(GainOf(claim));
  Track("battle_pass_claim", PassOf(claim, {{"is_free", claim.IsFree}, {"chest_num", claim.ChestNum}}));
}

void TAEventTracker::OnBattlePassBuy(const BattlePassBuyTrackEvent& ticket) {
  Track("battle_pass_buy", PassOf(ticket, {{"battle_pass_buy_ui", NameOf(ticket.BattlePassBuyUI)}}));
}

void TAEventTracker::OnBattlePassUnlock(const BattlePassUnlockTrackEvent& stage) {
  Track("battle_pass_unlock", PassOf(stage));
}

void TAEventTracker::OnWordDayLevelStart(const WordDayLevelStartTrackEvent& word) {
  Track("wordday_level_begin", PlayersLevel() + WordOf(word));
}

void TAEventTracker::OnWordDayLevelFinish(const WordDayLevelFinishTrackEvent& word) {
  // Sent for failure as well as success; wordday_is_succ tells them apart.
  Track("wordday_level_result",
        PlayersLevel() + WordOf(word) +
            Properties{{"wordday_is_succ", word.IsSucc}, {"wordday_step_num", word.StepNum}});
}

void TAEventTracker::OnSyncSave(const SyncSaveTrackEvent& sync) { Track("sync_save", SyncOf(sync)); }

void TAEventTracker::OnSyncLoad(const SyncLoadTrackEvent& sync) { Track("sync_load", SyncOf(sync)); }
