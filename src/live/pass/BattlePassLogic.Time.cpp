/*
 * Runs the clocks of the pass: the season's count-down and the x2 and x4 multipliers, kept as end
 * times in BattlePassData. A multiplier counts until its end is unset, which CheckTimerOver does,
 * so GetBPDoubleNum alone does not notice that one has run out. InitDoubleTimer follows the x4
 * first, then the x2.
 */
#include "live/pass/BattlePassLogic.h"

#include "core/DateTimeUtil.h"
#include "core/TimeRules.h"
#include "live/pass/BattlePassData.h"

namespace {

constexpr int MinutesPerHour = 60;
constexpr int SecondsPerDay = 86'400;

// Negative once the end has passed, and 0 when it is unset.
int SecondsUntil(DateTime end) {
  return end.IsUnset() ? 0 : static_cast<int>((end - DateTimeUtil::Now()).TotalSeconds());
}

bool IsAhead(DateTime end) { return DateTimeUtil::Now() < end; }
void Extend(DateTime& end, int minutes) {
  // Time adds up: 30 minutes on an end 10 minutes away make 40.
  end = (end.IsUnset() ? DateTimeUtil::Now() : end).AddMinutes(minutes);
}

}  // namespace

int BattlePassLogic::SecondsLeft() const { return SecondsUntil(BattlePassData::Get().EndTime); }

int BattlePassLogic::GetBPDoubleNum() const {
  const BattlePassData& data = BattlePassData::Get();
  if (!data.FourOverTime.IsUnset()) return 4;
  return data.DoubleOverTime.IsUnset() ? 1 : 2;
}

bool BattlePassLogic::CheckBPDoubleCanShow() {
  CheckTimerOver();
  return GetBPDoubleNum() > 1;
}

// Count-downs run for whole seconds, so one may end just before its time.
void BattlePassLogic::CheckTimerOver() {
  BattlePassData& data = BattlePassData::Get();
  for (DateTime* end : {&data.FourOverTime, &data.DoubleOverTime}) {
    // The home screen asks every frame, so only a change is saved.
    if (end->IsUnset() || SecondsUntil(*end) > 1) continue;
    *end = {};
    data.Save();
  }
}

// With 20 minutes of x2 left, an x4 of 30 moves the x2's end to 50 minutes from now, so 20 remain
// when the x4 is over.
void BattlePassLogic::AddMultipleTime(int Multiple, int minutes, bool notrefresh) {
  BattlePassData& data = BattlePassData::Get();
  if (Multiple == 2) Extend(data.DoubleOverTime, minutes);
  if (Multiple == 4) {
    // A running x2 waits for the x4, and loses no time.
    if (IsAhead(data.DoubleOverTime)) AddMultipleTime(2, minutes, /*notrefresh=*/false);
    Extend(data.FourOverTime, minutes);
  }
  data.Save();
  if (!notrefresh) InitDoubleTimer();
}

// Only a season that ends 10 s or more later than the running count-down replaces it.
void BattlePassLogic::InitBPTimer() {
  constexpr int Tolerance = 10;
  if (CheckBattlePassType() != BattlePassType::Opening) return GameEventManager::BPTimeOverEvent.Invoke();
  const int remaining = SecondsLeft();
  if (const Ref<DOTimer> running = BPLasttimeDoTimer.Timer();
      running && remaining - static_cast<int>(std::floor(running->GetLeftTime())) < Tolerance) {
    return;
  }
  BPLasttimeDoTimer.Stop();
  BPLasttimeDoTimer.Run(remaining);
}

void BattlePassLogic::InitDoubleTimer() {
  const BattlePassData& data = BattlePassData::Get();
  const DateTime end = IsAhead(data.FourOverTime) ? data.FourOverTime : data.DoubleOverTime;
  if (IsAhead(end)) InitBPDoubleTimer(end);
}

void BattlePassLogic::InitBPDoubleTimer(DateTime endtime) {
  BPDubleLasttimeDoTimer.Run(SecondsUntil(endtime), [this] {
    // The x4 is cleared first: the count-down may end a moment early, and an x4 still ahead would
    // be picked again in place of the waiting x2.
    CheckTimerOver();
    InitDoubleTimer();
  });
}

std::string BattlePassLogic::GetSceondsToSting(double seconds) {
  // Rounded down: 200,000 seconds read 2 days. Anything under two full days goes to the general
  // format, with negative times as 0.
  const int days = static_cast<int>(seconds / SecondsPerDay);
  return days >= 2 ? fmt::format("{} days", days) : GameLogic::GetSceondsToSting(std::max(seconds, 0.0));
}

std::string BattlePassLogic::BackToShowTime(int minutes) {
  if (minutes < MinutesPerHour) return fmt::format("{}M", minutes);
  // The format drops trailing zeros: 90 minutes read 1.5H, and 60 read 1H.
  return fmt::format("{:.7g}H", static_cast<float>(minutes) / MinutesPerHour);
}
