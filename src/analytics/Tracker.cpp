/*
 * Brings the many reward records and both hint records to two common forms, Gain and HintUse, so
 * that a tracker can handle them with one function. A GainOf overload picks the source by the
 * record's type, and Collect copies out the amounts; the source then selects a row of Rules, which
 * gives the type text and decides what becomes of zero amounts. OnGains and OnHints subscribe a
 * handler and convert each record before calling it. A new reward record needs a source, a rule, a
 * GainOf overload and a listen line.
 */
#include "analytics/Tracker.h"

#include "analytics/EnumNames.h"
#include "core/AppConfig.h"
#include "core/Util.h"
#include "data/save/PlayerData.h"

namespace {

using Source = Gain::Source;
using std::to_string;

// Skipped leaves out zero coins and zero items, CashReported keeps zero coins but still leaves out
// zero items, and AllReported keeps both.
enum class Zero { Skipped, CashReported, AllReported };

struct SourceRule {
  const char* type;
  Zero zero;
};

// In the order of the sources.
constexpr SourceRule Rules[] = {
    {"init", Zero::AllReported},
    {"iap", Zero::Skipped},
    {"daily", Zero::Skipped},
    {"chapter", Zero::CashReported},
    {"rewarded_ad", Zero::CashReported},
    {"rate", Zero::CashReported},
    {"dc", Zero::CashReported},
    {"coin", Zero::CashReported},
    {"butterfly", Zero::CashReported},
    {"membershipDaily", Zero::CashReported},
    {"membershipFirst", Zero::AllReported},
    {"weekendActivityStage", Zero::Skipped},
    {"weekendActivityRank", Zero::CashReported},
    {"luckySpin", Zero::CashReported},
    {"att", Zero::Skipped},
    {"updateVersion", Zero::CashReported},
    {"midWeekActivityStage", Zero::Skipped},
    {"weekendActivitySpin", Zero::Skipped},
    {"dailyTask", Zero::Skipped},
    {"achievement", Zero::Skipped},
    {"battlePass", Zero::Skipped},
};
// Checks the number of rows, not their order: two swapped rows compile and give each source the
// other's type text. A source added after BattlePass needs its row above and its name in this
// check.
static_assert(std::size(Rules) == static_cast<size_t>(Source::BattlePass) + 1);

const SourceRule& RuleOf(Source source) { return Rules[static_cast<size_t>(source)]; }

// Catches the records that have no overload below, such as a coin reward; their param stays empty.
// For the others the exact non-template overload wins.
template <class Record>
std::string ParamOf(const Record&) {
  return "";
}
std::string ParamOf(const IAPBuySuccTrackEvent& record) { return record.Name; }
std::string ParamOf(const DailyRewardTrackEvent& record) { return record.YmdDate; }
std::string ParamOf(const ChapterRewardTrackEvent& record) { return to_string(record.Chapter); }
std::string ParamOf(const RewardedAdRewardTrackEvent& record) { return NameOf(record.From); }
std::string ParamOf(const RateRewardTrackEvent& record) { return to_string(record.Level); }
std::string ParamOf(const DCRewardTrackEvent& record) { return record.MonthIdx; }
std::string ParamOf(const WeekendActivityStageRewardTrackEvent& record) { return to_string(record.Stage); }
std::string ParamOf(const WeekendActivityRankRewardTrackEvent& record) { return to_string(record.Rank); }
// Comes from the running build; the record itself is not read.
std::string ParamOf(const UpdateVersionRewardTrackEvent&) { return to_string(AppConfig::Version); }
std::string ParamOf(const MidWeekActivityStageRewardTrackEvent& record) { return to_string(record.Stage); }
std::string ParamOf(const DailyTaskRewardTrackEvent& record) { return to_string(record.TaskId); }
std::string ParamOf(const AchievementRewardTrackEvent& record) { return to_string(record.AchievementId); }

template <class Record>
Gain Collect(Source source, const Record& record) {
  Gain gain{source, ParamOf(record), record.RewardCash};
  // The members are looked for at compile time, so a record without them leaves the counts at 0.
  // One with HintNum must have SuperHintNum as well, or this does not compile. Renaming HintNum in
  // a record would still compile, and its hints would become 0.
  if constexpr (requires { record.HintNum; }) {
    gain.hints = record.HintNum;
    gain.superHints = record.SuperHintNum;
  }
  if constexpr (requires { record.TicketNum; }) gain.tickets = record.TicketNum;
  return gain;
}

}  // namespace

Gain GainOf(const PlayerInitTrackEvent& record) { return Collect(Source::Init, record); }
Gain GainOf(const IAPBuySuccTrackEvent& record) { return Collect(Source::Iap, record); }
Gain GainOf(const DailyRewardTrackEvent& record) { return Collect(Source::Daily, record); }
Gain GainOf(const ChapterRewardTrackEvent& record) { return Collect(Source::Chapter, record); }
Gain GainOf(const RewardedAdRewardTrackEvent& record) { return Collect(Source::RewardedAd, record); }
Gain GainOf(const RateRewardTrackEvent& record) { return Collect(Source::Rate, record); }
Gain GainOf(const DCRewardTrackEvent& record) { return Collect(Source::DC, record); }
Gain GainOf(const CoinRewardTrackEvent& record) { return Collect(Source::Coin, record); }
Gain GainOf(const ButterflyRewardTrackEvent& record) { return Collect(Source::Butterfly, record); }
Gain GainOf(const MembershipDailyRewardTrackEvent& record) {
  return Collect(Source::MembershipDaily, record);
}
Gain GainOf(const MembershipFirstTrackEvent& record) { return Collect(Source::MembershipFirst, record); }
Gain GainOf(const WeekendActivityStageRewardTrackEvent& record) {
  return Collect(Source::WeekendStage, record);
}
Gain GainOf(const WeekendActivityRankRewardTrackEvent& record) {
  return Collect(Source::WeekendRank, record);
}
Gain GainOf(const LuckySpinRewardTrackEvent& record) { return Collect(Source::LuckySpin, record); }
Gain GainOf(const ATTRewardTrackEvent& record) { return Collect(Source::ATT, record); }
Gain GainOf(const UpdateVersionRewardTrackEvent& record) { return Collect(Source::UpdateVersion, record); }
Gain GainOf(const MidWeekActivityStageRewardTrackEvent& record) {
  return Collect(Source::MidWeekStage, record);
}
Gain GainOf(const WeekendActivitySpinRewardTrackEvent& record) {
  return Collect(Source::WeekendSpin, record);
}
Gain GainOf(const DailyTaskRewardTrackEvent& record) { return Collect(Source::DailyTask, record); }
Gain GainOf(const AchievementRewardTrackEvent& record) { return Collect(Source::Achievement, record); }
Gain GainOf(const BattlePassRewardTrackEvent& record) { return Collect(Source::BattlePass, record); }

std::string Gain::Type() const { return RuleOf(source).type; }
// With no coins, a daily reward is passed over while a chapter reward still reports 0.
bool Gain::ReportsCash() const { return cash > 0 || RuleOf(source).zero != Zero::Skipped; }

std::vector<std::pair<ItemKind, int>> Gain::Items() const {
  std::vector<std::pair<ItemKind, int>> items{{ItemKind::Hint, hints}, {ItemKind::SuperHint, superHints}};
  // A daily gain of 2 hints and no super hints yields one entry; the same amounts from a player
  // init yield two, the second with 0. Tickets are not in the list, so a handler has to read them
  // from the gain itself.
  if (RuleOf(source).zero != Zero::AllReported)
    std::erase_if(items, [](const auto& item) { return item.second <= 0; });
  return items;
}

// Looks the price up when called, so it follows the membership and prices of that moment and may
// differ from costCash, which comes from the record.
int HintUse::ListedCost() const {
  if (!isUseCash) return 0;
  return kind == ItemKind::Hint ? TrackHelper::GetHintCash() : TrackHelper::GetSuperHintCash();
}

void Tracker::OnGains(Source last, const std::function<void(const Gain&)>& handler) {
  const auto listen = [&]<class Record>(std::type_identity<Record>) {
    // A default-constructed record is converted just to learn its source, so each record listed
    // below must be default-constructible and its ParamOf must cope with default values. The
    // comparison includes last: with LuckySpin the first 14 sources are subscribed and ATT is not.
    // The handler is captured by copy because the listener outlives this call.
    if (GainOf(Record{}).source <= last) On<Record>([=](const Record& record) { handler(GainOf(record)); });
  };
  using std::type_identity;
  listen(type_identity<PlayerInitTrackEvent>());
  listen(type_identity<IAPBuySuccTrackEvent>());
  listen(type_identity<DailyRewardTrackEvent>());
  listen(type_identity<ChapterRewardTrackEvent>());
  listen(type_identity<RewardedAdRewardTrackEvent>());
  listen(type_identity<RateRewardTrackEvent>());
  listen(type_identity<DCRewardTrackEvent>());
  listen(type_identity<CoinRewardTrackEvent>());
  listen(type_identity<ButterflyRewardTrackEvent>());
  listen(type_identity<MembershipDailyRewardTrackEvent>());
  listen(type_identity<MembershipFirstTrackEvent>());
  listen(type_identity<WeekendActivityStageRewardTrackEvent>());
  listen(type_identity<WeekendActivityRankRewardTrackEvent>());
  listen(type_identity<LuckySpinRewardTrackEvent>());
  listen(type_identity<ATTRewardTrackEvent>());
  listen(type_identity<UpdateVersionRewardTrackEvent>());
  listen(type_identity<MidWeekActivityStageRewardTrackEvent>());
  listen(type_identity<WeekendActivitySpinRewardTrackEvent>());
  listen(type_identity<DailyTaskRewardTrackEvent>());
  listen(type_identity<AchievementRewardTrackEvent>());
  listen(type_identity<BattlePassRewardTrackEvent>());
}

HintUse HintUseOf(const HintTrackEvent& hint) {
  return {ItemKind::Hint, hint.IsUseCash, hint.CostCash, hint.HintLetter, hint.Pos};
}
HintUse HintUseOf(const SuperHintTrackEvent& hint) {
  return {ItemKind::SuperHint, hint.IsUseCash, hint.CostCash, Strings::Join(hint.HintLetters, ","),
          Strings::Join(hint.Poses, ",")};
}

void Tracker::OnHints(const std::function<void(const HintUse&)>& handler) {
  // Each of the two listeners keeps its own copy of the handler, so state that the handler holds
  // by value is not shared between hints and super hints.
  On<HintTrackEvent>([handler](const HintTrackEvent& hint) { handler(HintUseOf(hint)); });
  On<SuperHintTrackEvent>([handler](const SuperHintTrackEvent& hint) { handler(HintUseOf(hint)); });
}

// Membership is read at the time of the call, so one source can go out first as "daily" and later
// as "dailyMembership".
std::string Tracker::ForMembers(const std::string& type) {
  return PlayerData::Get().IsMembership() ? type + "Membership" : type;
}
bool Tracker::IsAmazon() { return Util::GetIapProvider() == IapProvider::Amazon; }
