#include "analytics/TAEventTracker.h"

#include "analytics/TAHelp.h"
#include "data/save/PlayerData.h"

namespace {

using Source = Gain::Source;

struct Names {
  const char *cashEvent, *cashAmount, *itemEvent, *itemAmount;
};
constexpr Names Gained{"cash_get", "cash_get_amount", "item_get", "item_get_amount"};
constexpr Names Spent{"cash_consume", "cash_consume_amount", "item_consume", "item_consume_amount"};

struct Change {
  Names names;
  std::string type, param;
  Properties level;

  void LogCash(int amount) const {
    const Properties balance{{names.cashAmount, amount}, {"cash_change_after", PlayerData::Get().Cash}};
    TAHelp::Track(names.cashEvent, balance + level + Properties{{"type", type}, {"param", param}});
  }

  void LogItem(ItemKind kind, int amount) const {
    const Properties stock{{names.itemAmount, amount},
                           {"item_change_after", TrackHelper::GetItemNumByKind(kind)}};
    TAHelp::Track(names.itemEvent,
                  stock + level + Properties{{"kind", NameOf(kind)}, {"type", type}, {"param", param}});
  }

  void LogGain(const Gain& gain) const {
    const auto items = gain.Items();
    // The daily bonus is one thing.
    if (gain.source == Source::Daily) {
      if (items.empty()) return LogCash(gain.cash);
      const auto [kind, count] = items.front();
      return LogItem(kind, count);
    }
    if (gain.ReportsCash()) LogCash(gain.cash);
    for (const auto& [kind, count] : items) LogItem(kind, count);
    if (gain.tickets > 0) LogItem(ItemKind::WeekendLuckySpinTicket, gain.tickets);
  }
};

}  // namespace

void TAEventTracker::RegisterEconomy() {
  OnGains(Source::BattlePass, [](const Gain& gain) {
    Change change{Gained, gain.Type(), gain.param, LevelContext()};
    if (gain.source == Source::Daily) change.type = ForMembers(change.type);
    if (gain.source == Source::RewardedAd) change.type = "rewardedAd";
    if (gain.source == Source::MembershipDaily) change.param = DateTime::Now().DateKey();
    change.LogGain(gain);
  });

  const auto spending = [](std::string type, std::string param = "") {
    return Change{Spent, std::move(type), std::move(param), LevelContext()};
  };
  OnHints([=](const HintUse& hint) {
    const Change change = spending(ForMembers(hint.Name()), Mode());
    if (hint.isUseCash) {
      change.LogCash(hint.costCash);
    } else {
      change.LogItem(hint.kind, 1);
    }
  });
  On<DCPlayExpireEvent>(
      [=](const DCPlayExpireEvent& day) { spending("dcPlayExpire", day.YmdDate).LogCash(day.CostCash); });
  On<TicketEvent>([=] { spending("weekendLuckySpin").LogItem(ItemKind::WeekendLuckySpinTicket, 1); });
  On<DrawCardsEvent>([=](const DrawCardsEvent& pack) { spending("drawCards").LogCash(pack.CostCash); });
}
