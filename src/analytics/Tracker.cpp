#include "analytics/Tracker.h"

#include "analytics/EnumNames.h"
#include "core/AppConfig.h"
#include "core/Util.h"
#include "data/save/PlayerData.h"
#include "track/LevelEvents.h"
#include "track/PlayerEvents.h"

namespace {

using Source = Gain::Source;
using std::to_string;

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
static_assert(std::size(Rules) == static_cast<size_t>(Source::BattlePass) + 1);

const SourceRule& RuleOf(Source source) { return Rules[static_cast<size_t>(source)]; }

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
std::string ParamOf(const UpdateVersionRewardTrackEvent&) { return to_string(AppConfig::Version); }
std::string ParamOf(const MidWeekActivityStageRewardTrackEvent& record) { return to_string(record.Stage); }
std::string ParamOf(const DailyTaskRewardTrackEvent& record) { return to_string(record.TaskId); }
std::string ParamOf(const AchievementRewardTrackEvent& record) { return to_string(record.AchievementId); }

template <class Record>
Gain GainOf(Source source, const Record& record) {
  Gain gain{source, ParamOf(record), record.RewardCash};
  if constexpr (requires { record.HintNum; }) {
    gain.hints = record.HintNum;
    gain.superHints = record.SuperHintNum;
  }
  if constexpr (requires { record.TicketNum; }) gain.tickets = record.TicketNum;
  return gain;
}

}  // namespace

std::string Gain::Type() const { return RuleOf(source).type; }
bool Gain::ReportsCash() const { return cash > 0 || RuleOf(source).zero != Zero::Skipped; }

std::vector<std::pair<ItemKind, int>> Gain::Items() const {
  std::vector<std::pair<ItemKind, int>> items{{ItemKind::Hint, hints}, {ItemKind::SuperHint, superHints}};
  if (RuleOf(source).zero != Zero::AllReported)
    std::erase_if(items, [](const auto& item) { return item.second <= 0; });
  return items;
}

int HintUse::ListedCost() const {
  if (!isUseCash) return 0;
  return kind == ItemKind::Hint ? TrackHelper::GetHintCash() : TrackHelper::GetSuperHintCash();
}

void Tracker::OnGains(Source last, const std::function<void(const Gain&)>& handler) {
  const auto listen = [&]<class Record>(Source source, std::type_identity<Record>) {
    if (source <= last) On<Record>([=](const Record& record) { handler(GainOf(source, record)); });
  };
  using std::type_identity;
  listen(Source::Init, type_identity<PlayerInitTrackEvent>());
  listen(Source::Iap, type_identity<IAPBuySuccTrackEvent>());
  listen(Source::Daily, type_identity<DailyRewardTrackEvent>());
  listen(Source::Chapter, type_identity<ChapterRewardTrackEvent>());
  listen(Source::RewardedAd, type_identity<RewardedAdRewardTrackEvent>());
  listen(Source::Rate, type_identity<RateRewardTrackEvent>());
  listen(Source::DC, type_identity<DCRewardTrackEvent>());
  listen(Source::Coin, type_identity<CoinRewardTrackEvent>());
  listen(Source::Butterfly, type_identity<ButterflyRewardTrackEvent>());
  listen(Source::MembershipDaily, type_identity<MembershipDailyRewardTrackEvent>());
  listen(Source::MembershipFirst, type_identity<MembershipFirstTrackEvent>());
  listen(Source::WeekendStage, type_identity<WeekendActivityStageRewardTrackEvent>());
  listen(Source::WeekendRank, type_identity<WeekendActivityRankRewardTrackEvent>());
  listen(Source::LuckySpin, type_identity<LuckySpinRewardTrackEvent>());
  listen(Source::ATT, type_identity<ATTRewardTrackEvent>());
  listen(Source::UpdateVersion, type_identity<UpdateVersionRewardTrackEvent>());
  listen(Source::MidWeekStage, type_identity<MidWeekActivityStageRewardTrackEvent>());
  listen(Source::WeekendSpin, type_identity<WeekendActivitySpinRewardTrackEvent>());
  listen(Source::DailyTask, type_identity<DailyTaskRewardTrackEvent>());
  listen(Source::Achievement, type_identity<AchievementRewardTrackEvent>());
  listen(Source::BattlePass, type_identity<BattlePassRewardTrackEvent>());
}

void Tracker::OnHints(const std::function<void(const HintUse&)>& handler) {
  On<HintTrackEvent>([handler](const HintTrackEvent& hint) {
    handler({ItemKind::Hint, hint.IsUseCash, hint.CostCash, hint.HintLetter, hint.Pos});
  });
  On<SuperHintTrackEvent>([handler](const SuperHintTrackEvent& hint) {
    handler({ItemKind::SuperHint, hint.IsUseCash, hint.CostCash, Strings::Join(hint.HintLetters, ","),
             Strings::Join(hint.Poses, ",")});
  });
}

std::string Tracker::ForMembers(const std::string& type) {
  return PlayerData::Get().IsMembership() ? type + "Membership" : type;
}
bool Tracker::IsAmazon() { return Util::GetIapProvider() == IapProvider::Amazon; }
