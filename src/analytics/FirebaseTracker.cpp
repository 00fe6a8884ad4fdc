/*
 * Translates game events into analytics events with flat parameters. Init takes the analytics
 * front end from FirebaseSDK and subscribes the handlers, most of which only pass their event to a
 * Log function. Rewards from many sources are first turned into a Gain, so that LogGain alone
 * decides which cash and item events they produce. Events about the puzzle being played get its
 * level, name, type and digest from AddLevelInfo. Those values are read from TrackHelper at the
 * time of logging, so the puzzle must still be the running one when its event arrives.
 */
#include "analytics/FirebaseTracker.h"

#include "analytics/EnumNames.h"
#include "data/save/PlayerData.h"

namespace {

using namespace TrackHelper;

// Hints, selected moves and letters that fall back all name the same two words, so they share this
// part of their parameters.
template <class Move>
Properties WordsOf(const Move& move) {
  return {{"SelectedWord", move.SelectedWord}, {"OtherWord", move.OtherWord}};
}

}  // namespace

void FirebaseTracker::Init() {
  // The service is not started in this edition. Without subscriptions the handlers never run, and
  // FBSDKA is not needed.
  if (IsAmazon()) return;
  // The front end has no data of its own, so a copy serves as well as the original; its calls
  // still wait on the shared FirebaseSDK status.
  FBSDKA = FirebaseSDK::Instance().Analytics;
  RegisterEvents();
}

void FirebaseTracker::RegisterEvents() {
  On(&FirebaseTracker::OnScreen);
  On<AppOpenTrackEvent>(&FirebaseTracker::OnAppOpen);
  // A return to the foreground is reported as app_open too, so that event does not count launches
  // alone.
  On<EnterForegroundTrackEvent>(&FirebaseTracker::OnAppOpen);
  On<LevelUpTrackEvent>(&FirebaseTracker::OnLevelUp);
  On<LevelStartTrackEvent>(&FirebaseTracker::OnLevelStart);
  On<LevelFinishTrackEvent>(&FirebaseTracker::OnLevelFinish);
  On(&FirebaseTracker::OnIAPBuySucc);
  On(&FirebaseTracker::OnPlayerInit);
  On(&FirebaseTracker::OnDailyReward);
  On(&FirebaseTracker::OnChapterReward);
  On(&FirebaseTracker::OnRewardedAdReward);
  On(&FirebaseTracker::OnRateReward);
  On(&FirebaseTracker::OnDCReward);
  On(&FirebaseTracker::OnCoinReward);
  On(&FirebaseTracker::OnButterflyReward);
  On(&FirebaseTracker::OnMembershipDailyReward);
  On(&FirebaseTracker::OnMembershipFirst);
  On(&FirebaseTracker::OnHint);
  On(&FirebaseTracker::OnSuperHint);
  On(&FirebaseTracker::OnDCPlayExpire);
  On(&FirebaseTracker::OnMoveSelect);
  On<FillInLetterTrackEvent>(&FirebaseTracker::OnFillInLetter);
  On(&FirebaseTracker::OnFallbackLetter);
  On(&FirebaseTracker::OnWrongWord);
  On(&FirebaseTracker::OnRightWord);
  On(&FirebaseTracker::OnRemoteConfigFetch);
  On(&FirebaseTracker::OnAdImpressionData);
}

void FirebaseTracker::OnScreen(const ScreenTrackEvent& e) { LogScreen(ChangeUI2ScreenName(e.Name)); }
void FirebaseTracker::OnAppOpen() { LogAppOpen(); }
void FirebaseTracker::OnLevelUp() { LogLevelUp(); }
void FirebaseTracker::OnLevelStart() { LogLevelStart(); }

void FirebaseTracker::OnLevelFinish() {
  LogLevelFinish();
  // Adds an event whose name contains the level, for the few levels that LogLevelFinishStringEvent
  // lets through.
  LogLevelFinishStringEvent();
}

// GainOf brings each kind of reward into one form; this handler and those that follow differ only
// in the event they accept.
void FirebaseTracker::OnIAPBuySucc(const IAPBuySuccTrackEvent& e) { LogGain(GainOf(e)); }
void FirebaseTracker::OnPlayerInit(const PlayerInitTrackEvent& e) { LogGain(GainOf(e)); }
void FirebaseTracker::OnDailyReward(const DailyRewardTrackEvent& e) { LogGain(GainOf(e)); }
void FirebaseTracker::OnChapterReward(const ChapterRewardTrackEvent& e) { LogGain(GainOf(e)); }
void FirebaseTracker::OnRewardedAdReward(const RewardedAdRewardTrackEvent& e) { LogGain(GainOf(e)); }
void FirebaseTracker::OnRateReward(const RateRewardTrackEvent& e) { LogGain(GainOf(e)); }
void FirebaseTracker::OnDCReward(const DCRewardTrackEvent& e) { LogGain(GainOf(e)); }
void FirebaseTracker::OnCoinReward(const CoinRewardTrackEvent& e) { LogGain(GainOf(e)); }
void FirebaseTracker::OnButterflyReward(const ButterflyRewardTrackEvent& e) { LogGain(GainOf(e)); }
void FirebaseTracker::OnMembershipDailyReward(const MembershipDailyRewardTrackEvent& e) {
  LogGain(GainOf(e));
}
void FirebaseTracker::OnMembershipFirst(const MembershipFirstTrackEvent& e) { LogGain(GainOf(e)); }

void FirebaseTracker::OnHint(const HintTrackEvent& e) {
  const HintUse hint = HintUseOf(e);
  // A hint makes two events: the coins it cost, and below it the letter and place it filled. A
  // super hint reports only the cost.
  LogSpendVirtualCurrency(ForMembers(hint.Name()), Mode(), hint.ListedCost());
  LogHintTrackEvent(e);
}

void FirebaseTracker::OnSuperHint(const SuperHintTrackEvent& e) {
  const HintUse hint = HintUseOf(e);
  LogSpendVirtualCurrency(ForMembers(hint.Name()), Mode(), hint.ListedCost());
}

void FirebaseTracker::OnDCPlayExpire(const DCPlayExpireEvent& e) {
  // The puzzle's date takes the place that the mode has for hints.
  LogSpendVirtualCurrency("dcPlayExpire", e.YmdDate, GetDCPlayExpireCash());
}

void FirebaseTracker::OnMoveSelect(const MoveSelectTrackEvent& e) { LogMoveSelect(e); }
// Letters that are filled in are not reported.
void FirebaseTracker::OnFillInLetter() {}
void FirebaseTracker::OnFallbackLetter(const FallbackLetterTrackEvent& e) { LogFallbackLetterTrackEvent(e); }
void FirebaseTracker::OnWrongWord(const WrongWordTrackEvent& e) { LogWrongWordTrackEvent(e); }
void FirebaseTracker::OnRightWord(const RightWordTrackEvent& e) { LogRightWordTrackEvent(e); }
void FirebaseTracker::OnRemoteConfigFetch(const RemoteConfigFetchTrackEvent& e) { LogRemoteConfigFetch(e); }
void FirebaseTracker::OnAdImpressionData(const AdImpressionDataTrackEvent& e) { LogAdImpressionData(e.Data); }

void FirebaseTracker::LogScreen(const std::string& screen) {
  Log::Info("ScreenName: {}", screen);
  // The one name serves as both screen name and screen class.
  FBSDKA.SetCurrentScreen(screen, screen);
}

void FirebaseTracker::LogAppOpen() { FBSDKA.LogEvent("app_open"); }
void FirebaseTracker::LogLevelUp() { FBSDKA.LogEvent("level_up", {{"level", PlayerData::Get().Level}}); }
// Starts from an empty set, so the event carries just the puzzle's own four values.
void FirebaseTracker::LogLevelStart() { FBSDKA.LogEvent("level_start", AddLevelInfo({})); }
// Success is fixed at 1 because this runs only for finished levels; the tracker does not subscribe
// to levels that are quit.
void FirebaseTracker::LogLevelFinish() { FBSDKA.LogEvent("level_end", AddLevelInfo({{"success", 1}})); }

void FirebaseTracker::LogLevelFinishStringEvent() {
  const int level = GetRunningPuzzleLevel();
  // Lets through levels 1 to 20, 50 and 100 of the regular puzzles. Level 50 sends
  // gfb_level50_complete, while 0 and 21 send nothing.
  if (IsDC() || level < 1 || (level > 20 && level != 50 && level != 100)) return;
  FBSDKA.LogEvent(fmt::format("gfb_level{}_complete", level));
}

void FirebaseTracker::LogSpendVirtualCurrency(const std::string& type, const std::string& param, int cash) {
  FBSDKA.LogEvent("spend_virtual_currency",
                  {{"virtual_currency_name", "cash"}, {"value", cash}, {"type", type}, {"param", param}});
}

void FirebaseTracker::LogEarnVirtualCurrency(const std::string& type, const std::string& param, int cash) {
  // The value is the amount gained and afterCash the balance read now, so the coins must be
  // credited before the event is raised. The player's own level and that of the running puzzle are
  // sent separately.
  FBSDKA.LogEvent("earn_virtual_currency", {{"virtual_currency_name", "cash"},
                                            {"value", cash},
                                            {"type", type},
                                            {"param", param},
                                            {"level", PlayerData::Get().Level},
                                            {"afterCash", PlayerData::Get().Cash},
                                            {"playingLevel", GetRunningPuzzleLevel()}});
}

void FirebaseTracker::LogEarnVirtualItem(ItemKind kind, const std::string& type, int num) {
  // Items share the event name with cash. They are told apart by item_name, which stands where
  // cash has virtual_currency_name; the kind is not sent and only picks the count for afterNum.
  FBSDKA.LogEvent("earn_virtual_currency", {{"item_name", type},
                                            {"value", num},
                                            {"type", type},
                                            {"level", PlayerData::Get().Level},
                                            {"afterNum", GetItemNumByKind(kind)},
                                            {"playingLevel", GetRunningPuzzleLevel()}});
}

void FirebaseTracker::LogGain(const Gain& gain) {
  // Cash and items are reported separately: a gain with reportable cash and two entries in Items
  // gives one cash event and two item events.
  if (gain.ReportsCash()) LogEarnVirtualCurrency(gain.Type(), gain.param, gain.cash);
  // For a rewarded ad only the cash is reported here; its items are left out.
  if (gain.source == Gain::Source::RewardedAd) return;
  // Items of the daily reward go under one fixed type, whereas the cash line above uses the gain's
  // own type.
  const std::string type = gain.source == Gain::Source::Daily ? "dailyReward" : gain.Type();
  for (const auto& [kind, count] : gain.Items()) LogEarnVirtualItem(kind, type, count);
}

void FirebaseTracker::LogHintTrackEvent(const HintTrackEvent& e) {
  // The hint's own values, the two words and the level are merged into one flat set. The left side
  // is spelled out as Properties because a bare brace list cannot stand before a plus.
  FBSDKA.LogEvent("Hint", AddLevelInfo(Properties{{"HintLetter", e.HintLetter},
                                                  {"Pos", e.Pos},
                                                  {"FallbackLetter", e.FallbackLetter}} +
                                       WordsOf(e)));
}

void FirebaseTracker::LogMoveSelect(const MoveSelectTrackEvent& e) {
  FBSDKA.LogEvent("MoveSelect",
                  AddLevelInfo(Properties{{"FromPos", e.FromPos}, {"ToPos", e.ToPos}} + WordsOf(e)));
}

void FirebaseTracker::LogFallbackLetterTrackEvent(const FallbackLetterTrackEvent& e) {
  FBSDKA.LogEvent(
      "FallbackLetter",
      AddLevelInfo(Properties{{"FallbackLetter", e.FallbackLetter}, {"Pos", e.Pos}} + WordsOf(e)));
}

void FirebaseTracker::LogWrongWordTrackEvent(const WrongWordTrackEvent& e) {
  // The indexes are joined into one text, so 1, 3 and 4 go out as "1,3,4" in a single parameter.
  FBSDKA.LogEvent("WrongWord",
                  AddLevelInfo({{"RightWord", e.RightWord},
                                {"WrongWord", e.WrongWord},
                                {"ActiveIdxes", fmt::to_string(fmt::join(e.ActiveIdxes, ","))}}));
}

void FirebaseTracker::LogRightWordTrackEvent(const RightWordTrackEvent& e) {
  FBSDKA.LogEvent("RightWord", AddLevelInfo({{"RightWord", e.RightWord}}));
}

void FirebaseTracker::LogRemoteConfigFetch(const RemoteConfigFetchTrackEvent& e) {
  // The flag is sent as 1 or 0, and both times are widened to double.
  FBSDKA.LogEvent(
      "RemoteConfigFetch",
      {{"IsSucc", e.IsSucc ? 1 : 0}, {"Timeout", double{e.Timeout}}, {"ActualTime", double{e.ActualTime}}});
}

void FirebaseTracker::LogAdImpressionData(const platform::ImpressionData& data) {
  // An impression that comes without a revenue is still reported, with a value of 0.
  FBSDKA.LogEvent("ad_impression", {{"ad_platform", "ironSource"},
                                    {"ad_source", data.adNetwork},
                                    {"ad_unit_name", data.instanceName},
                                    {"ad_format", data.adUnit},
                                    {"currency", "USD"},
                                    {"value", data.revenue.value_or(0)}});
}

// Returns a new set and leaves the argument as it was. New events should avoid the four names used
// here for parameters of their own, so that one name does not stand for two values.
Properties FirebaseTracker::AddLevelInfo(const Properties& parameters) {
  return parameters + Properties{{"level", GetRunningPuzzleLevel()},
                                 {"level_name", GetRunningPuzzleLevelName()},
                                 {"type", NameOf(GetRunningPuzzleType())},
                                 {"levelMd5", GetRunningPuzzleMd5()}};
}
