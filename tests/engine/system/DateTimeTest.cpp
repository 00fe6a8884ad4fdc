/*
 * Checks how DateTime reads and writes ISO text, steps over a clock change and limits huge values.
 * The fixture pins the zone to New York before each test, since the expected offsets and local
 * days depend on it.
 */
#include <cstdlib>
#include <ctime>

#include <gtest/gtest.h>

#include "engine/Engine.h"

namespace engine {
namespace {

class DateTimeTest : public testing::Test {
  void SetUp() override {
    setenv("TZ", "America/New_York", 1);
    tzset();
  }
};

TEST_F(DateTimeTest, IsoTextRoundTrips) {
  for (const char* text : {"0001-01-01T00:00:00", "2027-01-04T10:00:00.25Z",
                           "2027-07-04T10:00:00.0000001-04:00", "2028-02-29T23:59:59-05:00"}) {
    EXPECT_EQ(DateTime::ParseIso(text).value().ToIso(), text);
  }
  // An offset other than the local one is converted: 10:00 at +08:00 is 02:00 UTC, which is 21:00
  // the day before at -05:00.
  EXPECT_EQ(DateTime::ParseIso("2027-01-04T10:00:00+08:00")->ToIso(), "2027-01-03T21:00:00-05:00");
  for (const char* text : {"", "2027-02-29T00:00:00", "2027-01-04T10:00", "2027-01-04T10:00:00+8"}) {
    EXPECT_FALSE(DateTime::ParseIso(text)) << text;
  }
}

TEST_F(DateTimeTest, DaysFollowTheWallClockAcrossDaylightSaving) {
  const DateTime saturday(2027, 3, 13, 12, 0, 0, DateKind::Local), sunday = saturday.AddDays(1);
  EXPECT_EQ(sunday.ToString("dddd d MMM yyyy HH:mm"), "Sunday 14 Mar 2027 12:00");
  // The clocks skip an hour that night, so noon to noon is 23 hours.
  EXPECT_EQ(sunday.ToUnixMilliseconds() - saturday.ToUnixMilliseconds(), 23 * 3'600'000);
  EXPECT_EQ(DateTime(2027, 1, 31).AddMonths(1).DateKey(), "20270228");
}

TEST_F(DateTimeTest, AHugeTimestampStopsAtTheLastYear) {
  EXPECT_EQ(DateTime::FromUnixMilliseconds(INT64_MAX).ToLocal().AddDays(1e300).Year(), 9999);
}

}  // namespace
}  // namespace engine
