/*
 * Adds up the coin amounts of tracked events in two separate books and compares both with the
 * saved balance. AddCash and SubCash feed the one, RewardCash and CostCash the other. An AppOpen
 * event restarts both from the balance in memory.
 */
#include "drive/Ledger.h"

#include "data/save/PlayerData.h"
#include "drive/Game.h"
#include "track/AdEvents.h"
#include "track/TrackEvent.h"
#include "track/TrackEventType.h"

namespace drive {
namespace {

// Both wheels report some prizes twice.
bool IsSecondReport(const std::string& type, const Json& event) {
  return type == TrackEventType::LuckySpinCoinOpen ||
         (type == TrackEventType::RewardedAdReward && event.at("From") == RewardedAdFrom::WeekendLuckySpin);
}

}  // namespace

Ledger::Ledger() { TrackEvent::Triggered().AddListener(this, &Ledger::Book); }

void Ledger::Book(const Json& event) {
  const std::string type = event.at("Type");
  if (type == TrackEventType::AppOpen) {
    opening_ = PlayerData::Get().Cash;
    gained_ = spent_ = explained_ = 0;
  }
  if (IsSecondReport(type, event)) return;

  const int gain = event.value("AddCash", 0), spend = event.value("SubCash", 0);
  const int reason = event.value("RewardCash", 0) - event.value("CostCash", 0);
  gained_ += gain;
  spent_ += spend;
  explained_ += reason;
  // An event with SubCash 30 is listed as -30, and so is one with CostCash 30; one whose amounts
  // cancel out is not listed.
  if (const int amount = gain - spend + reason; amount != 0)
    entries_.push_back(fmt::format("{} {}", type, amount));
}

void Ledger::Check() {
  // Taken out before the comparison, so the list starts afresh even if the check throws.
  const std::vector<std::string> entries = std::exchange(entries_, {});
  const int64_t saved = Game::ReadRecord("PlayerData").at("Cash");
  if (saved == opening_ + gained_ - spent_ && saved == opening_ + explained_) return;
  throw Error("{} coins are saved; the balance's events make it {}, the features' events {}; lately: {}",
              saved, opening_ + gained_ - spent_, opening_ + explained_, Strings::Join(entries, ", "));
}

}  // namespace drive
