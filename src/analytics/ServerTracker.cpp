/*
 * Turns game events into rows for the game server's log tables. Init registers the handlers, which
 * reduce rewards to a Gain and hint uses to a HintUse, and the Log methods join those values with
 * the current puzzle, level and balance before Send passes the row on. Balances and puzzle data
 * are read while the row is built, not taken from the event. An event therefore has to be raised
 * after the player's data has changed and while its puzzle is still the running one.
 */
#include "analytics/ServerTracker.h"

#include "analytics/EnumNames.h"
#include "core/Util.h"
#include "data/net/GameNetwork.h"
#include "data/save/PlayerData.h"

namespace {

using namespace TrackHelper;
using Source = Gain::Source;

// The save is detached, so the caller neither waits for it nor learns whether it worked. AsJson
// keeps numbers as numbers, where AsTexts would turn them into text.
void Send(const char* table, const Properties& row) { GameNetwork::Save(table, row.AsJson()).Detach(); }

// Here level is the puzzle being played. In Levels the same key holds the player's own level, and
// the puzzle's goes under playingLevel, so a row that joined both sets would keep only the later
// level value.
Properties Puzzle() { return {{"level", GetRunningPuzzleLevel()}, {"levelMd5", GetRunningPuzzleMd5()}}; }
Properties Levels() {
  return {{"level", PlayerData::Get().Level}, {"playingLevel", GetRunningPuzzleLevel()}};
}
Properties LevelDate() { return {{"levelDate", GetDCRunningPuzzleDate()}}; }
// Only finish rows carry this column, which tells them from the start rows in the same table.
Properties EndTime() { return {{"endTime", Util2::GetCurrentMillisecondsInUTC()}}; }

// `adapted` goes only into the rows of a game that adapts its difficulty.
void SendLevel(const Properties& adapted, const Properties& last) {
  // One table or the other gets the row, never both. With the adaptor open a start sends level,
  // levelMd5, diff and calcHintNum to A_LevelDiff; with it closed only level and levelMd5 go to
  // A_Level, although the caller has already computed the other two.
  if (GameConfig::LevelDiffAutoAdaptor.IsOpen) return Send("A_LevelDiff", Puzzle() + adapted + last);
  Send("A_Level", Puzzle() + last);
}

Properties HintRow(const std::string& hintLetter, const std::string& hintPos) {
  return Properties{{"hintLetter", hintLetter}, {"hintPos", hintPos}} + Puzzle();
}

}  // namespace

void ServerTracker::Init() { RegisterEvents(); }

void ServerTracker::RegisterEvents() {
  // These two handlers take no argument from which the event type could be deduced, so it is
  // spelled out.
  On<LevelStartTrackEvent>(&ServerTracker::OnLevelStart);
  On<LevelFinishTrackEvent>(&ServerTracker::OnLevelFinish);
  On(&ServerTracker::OnHint);
  On(&ServerTracker::OnSuperHint);
  On(&ServerTracker::OnDCPlayExpire);
  On(&ServerTracker::OnIAPBuySucc);
  On(&ServerTracker::OnPlayerInit);
  On(&ServerTracker::OnDailyReward);
  On(&ServerTracker::OnChapterReward);
  On(&ServerTracker::OnRewardedAdReward);
  On(&ServerTracker::OnRateReward);
  On(&ServerTracker::OnDCReward);
  On(&ServerTracker::OnCoinReward);
  On(&ServerTracker::OnButterflyReward);
  On(&ServerTracker::OnMembershipDailyReward);
  On(&ServerTracker::OnMembershipFirst);
  On(&ServerTracker::OnInterstitialAd);
  On(&ServerTracker::OnRewardedAd);
}

void ServerTracker::OnLevelStart() {
  // DC is settled first, so the replay test touches only the other modes. A regular replay writes
  // no row.
  if (IsDC()) return LogDCLevelStart();
  if (!IsRegularReplay()) LogLevelStart();
}

void ServerTracker::OnLevelFinish() {
  // The tests must match those in OnLevelStart, or start and finish rows would no longer pair up.
  if (IsDC()) return LogDCLevelFinish();
  if (!IsRegularReplay()) LogLevelFinish();
}

void ServerTracker::OnHint(const HintTrackEvent& e) { LogHintUse(HintUseOf(e)); }
void ServerTracker::OnSuperHint(const SuperHintTrackEvent& e) { LogHintUse(HintUseOf(e)); }

void ServerTracker::OnDCPlayExpire(const DCPlayExpireEvent& e) {
  // The event supplies only the date; the cost is looked up here.
  LogCash("dcPlayExpire", e.YmdDate, GetDCPlayExpireCash());
}

void ServerTracker::OnIAPBuySucc(const IAPBuySuccTrackEvent& e) { LogGain(GainOf(e)); }
void ServerTracker::OnPlayerInit(const PlayerInitTrackEvent& e) { LogGain(GainOf(e)); }

// At most one item row, and a cash row that tells what else the bonus gave.
void ServerTracker::OnDailyReward(const DailyRewardTrackEvent& e) {
  const Gain gain = GainOf(e);
  const std::string type = ForMembers(gain.Type());
  std::string gift = "cash";
  if (const auto items = gain.Items(); !items.empty()) {
    // With param 3, 50 coins and 2 hints, the item row gets CostNum -2 and the cash row gets param
    // 3_hint_2 and costCash -50. Without items the param is 3_cash.
    const auto [kind, count] = items.front();
    LogItem(kind, type, gain.param, -count);
    gift = fmt::format("{}_{}", kind == ItemKind::Hint ? "hint" : "superHint", count);
  }
  LogCash(type, gain.param + '_' + gift, -gain.cash);
}

void ServerTracker::OnChapterReward(const ChapterRewardTrackEvent& e) { LogGain(GainOf(e)); }
void ServerTracker::OnRewardedAdReward(const RewardedAdRewardTrackEvent& e) { LogGain(GainOf(e)); }
void ServerTracker::OnRateReward(const RateRewardTrackEvent& e) { LogGain(GainOf(e)); }
void ServerTracker::OnDCReward(const DCRewardTrackEvent& e) { LogGain(GainOf(e)); }
void ServerTracker::OnCoinReward(const CoinRewardTrackEvent& e) { LogGain(GainOf(e)); }
void ServerTracker::OnButterflyReward(const ButterflyRewardTrackEvent& e) { LogGain(GainOf(e)); }

void ServerTracker::OnMembershipDailyReward(const MembershipDailyRewardTrackEvent& e) {
  Gain gain = GainOf(e);
  // Replaces the param from GainOf with the key of the current day, read when the event is
  // handled.
  gain.param = DateTime::Now().DateKey();
  LogGain(gain);
}

void ServerTracker::OnMembershipFirst(const MembershipFirstTrackEvent& e) { LogGain(GainOf(e)); }

void ServerTracker::OnInterstitialAd(const InterstitialAdTrackEvent& e) {
  // An interstitial that was not shown leaves no row; rewarded ads have no such test.
  if (e.IsShow) LogInterstitialAd(e.ShowTime);
}

void ServerTracker::OnRewardedAd(const RewardedAdTrackEvent& e) {
  LogRewardedAd(e.ShowTime, e.earnedRewardTime);
}

void ServerTracker::LogLevelStart() {
  SendLevel({{"diff", GetLevelDiff(/*isDC=*/false)}, {"calcHintNum", CalcHinNum()}}, {});
}
void ServerTracker::LogDCLevelStart() { Send("A_DCLevel", Puzzle() + LevelDate()); }
void ServerTracker::LogLevelFinish() { SendLevel({}, EndTime()); }
void ServerTracker::LogDCLevelFinish() { Send("A_DCLevel", Puzzle() + LevelDate() + EndTime()); }

void ServerTracker::LogCash(const std::string& type, const std::string& param, int costCash) {
  Send("A_CashLog",
       Properties{
           {"type", type}, {"param", param}, {"costCash", costCash}, {"afterCash", PlayerData::Get().Cash}} +
           Levels());
}

void ServerTracker::LogItem(ItemKind kind, const std::string& type, const std::string& param, int costNum) {
  Send("A_ItemLog", Properties{{"kind", NameOf(kind)},
                               {"type", type},
                               {"param", param},
                               {"CostNum", costNum},
                               {"afterNum", GetItemNumByKind(kind)}} +
                        Levels());
}

void ServerTracker::LogHint(const std::string& hintLetter, const std::string& hintPos) {
  Send("A_Hint", HintRow(hintLetter, hintPos));
}

void ServerTracker::LogDCHint(const std::string& hintLetter, const std::string& hintPos) {
  Send("A_DCHint", HintRow(hintLetter, hintPos));
}

void ServerTracker::LogInterstitialAd(int64_t showTime) {
  Send("A_AdFullscreen", Levels() + Properties{{"showTime", showTime}});
}

void ServerTracker::LogRewardedAd(int64_t showTime, int64_t earnedRewardTime) {
  Send("A_AdRewarded", Levels() + Properties{{"showTime", showTime}, {"earnedRewardTime", earnedRewardTime}});
}

void ServerTracker::LogGain(const Gain& gain) {
  // Gains are logged as negative costs, so 50 coins become -50. Init is the one source whose
  // amount keeps its sign. The row is written even when the reward holds no coins.
  LogCash(gain.Type(), gain.param, gain.source == Source::Init ? gain.cash : -gain.cash);
  // A rewarded ad leaves only its cash row; items are logged for the other sources.
  if (gain.source == Source::RewardedAd) return;
  for (const auto& [kind, count] : gain.Items()) LogItem(kind, gain.Type(), gain.param, -count);
}

void ServerTracker::LogHintUse(const HintUse& hint) {
  // The cash row is written however the hint was paid for. A use paid with coins leaves two rows,
  // cash and hint, and one paid with an item adds the item row below.
  LogCash(ForMembers(hint.Name()), Mode(), hint.ListedCost());
  IsDC() ? LogDCHint(hint.letters, hint.positions) : LogHint(hint.letters, hint.positions);
  if (!hint.isUseCash) LogItem(hint.kind, Mode(), "", 1);
}
