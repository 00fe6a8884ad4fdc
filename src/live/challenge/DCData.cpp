/*
 * Keeps the stars, purchases and claimed chests of the daily challenge. AfterLoad carries older
 * records over into Date2StartCount, which the other methods then rely on.
 */
#include "live/challenge/DCData.h"

void DCData::AfterLoad() {
  // try_emplace leaves existing stars alone. Finished dates go first, so a date both bought and
  // finished keeps its three stars.
  for (const auto& [date, _] : Date2IsFinished) Date2StartCount.try_emplace(date, MaxStars);
  Date2IsFinished.clear();
  for (const auto& [date, _] : Date2Buy) Date2StartCount.try_emplace(date, 0);
  for (const auto& [date, stars] : Date2StartCount) Date2StartCount.at(date) = std::min(stars, MaxStars);
  Save();
}

int DCData::GetIndexByTime(const std::string& dateKey) const {
  // An unknown date is found at the end: after four started dates it gets 5. Removing or
  // reordering entries would change the puzzles of other dates.
  return static_cast<int>(Date2StartCount.find(dateKey) - Date2StartCount.begin()) + 1;
}

int DCData::CheckProgress(DateTime date) const {
  const auto found = Date2StartCount.find(date.DateKey());
  return found == Date2StartCount.end() ? NotStarted : found->second;
}

void DCData::SetChallengeOver(const std::string& dateKey, int stars) {
  Date2StartCount[dateKey] = stars;
  Save();
}

void DCData::SetBuyChallenge(DateTime date) {
  Date2Buy[date.DateKey()] = true;
  // Zero stars mark the date as started, and this call also saves the purchase.
  SetChallengeStar(date, 0);
}

bool DCData::CheckISPay(DateTime date) const {
  const auto found = Date2Buy.find(date.DateKey());
  return found != Date2Buy.end() && found->second;
}

int DCData::GetThisMonthOverCount(DateTime monthStart) const {
  int count = 0;
  for (DateTime day = monthStart; day < monthStart.AddMonths(1); day = day.AddDays(1)) {
    if (CheckProgress(day) > 0) ++count;
  }
  return count;
}

bool DCData::CheckGiftIsGet(const std::string& key) const {
  return std::ranges::find(ClaimedMonthIdx, key) != ClaimedMonthIdx.end();
}

void DCData::AddGiftIsGet(const std::string& key) {
  if (CheckGiftIsGet(key)) {
    Log::Info("已领取可能有问题");
  } else {
    ClaimedMonthIdx.push_back(key);
  }
  Save();
}
