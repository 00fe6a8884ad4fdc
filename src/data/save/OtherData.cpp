/*
 * Keeps a tally of watched videos with one entry per day, and averages it over the seven days that
 * end on the given one.
 */
#include "data/save/OtherData.h"

void OtherData::AddWatchVideoNum(DateTime day, int times) {
  const auto entry = std::ranges::find(WatchVideoNumDatalist, day.DateKey(), &WacthVideoNumData::TimeData);
  if (entry == WatchVideoNumDatalist.end()) {
    WatchVideoNumDatalist.push_back({day.DateKey(), times});
  } else {
    entry->Num += times;
  }
  Save();
}

int OtherData::GetLastSevenDayWatchVideoAverage(DateTime day) const {
  constexpr int DaysInWeek = 7;
  int sum = 0, days = 0;
  for (int back = 0; back < DaysInWeek; ++back) {
    const auto entry =
        std::ranges::find(WatchVideoNumDatalist, day.AddDays(-back).DateKey(), &WacthVideoNumData::TimeData);
    if (entry == WatchVideoNumDatalist.end()) continue;
    sum += entry->Num;
    ++days;
  }
  // Integer division drops the fraction: 3 and 4 videos on two recorded days give 7 / 2 = 3.
  return days == 0 ? 0 : sum / days;
}
