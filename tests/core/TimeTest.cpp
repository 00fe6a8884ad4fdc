/*
 * Checks countdown texts, calendar arithmetic and easing curves against worked values, with no
 * state shared between the tests.
 */
#include <gmock/gmock.h>

#include "core/DateTimeUtil.h"
#include "core/EaseMathfTools.h"
#include "core/TimeRules.h"

TEST(TimeRulesTest, WritesCountDowns) {
  const struct {
    int seconds;
    // 90000 seconds are 25 hours: `plain` lets the hours run past 24, while `withDays` turns them
    // into a day and an hour and drops the rest.
    const char *plain, *withDays;
  } cases[] = {{-3, "00:00", "00:00"},
               {61, "01:01", "01:01"},
               {3600, "1:00:00", "01:00:00"},
               {3725, "1:02:05", "01:02:05"},
               {90000, "25:00:00", "1d 1h"}};
  for (const auto& each : cases) {
    EXPECT_EQ(GameLogic::GetSceondsToSting(each.seconds), each.plain);
    EXPECT_EQ(DisplayUtil::GetSecondsToSting(each.seconds), each.withDays);
  }
}

TEST(DateTimeUtilTest, CountsCalendarDaysWhateverTheTimeOfDay) {
  // Only two minutes apart, but midnight lies between them.
  const DateTime late(2027, 2, 28, 23, 59), early(2027, 3, 1, 0, 1);
  EXPECT_EQ(DateTimeUtil::CalcDiffDay(late, early), 1);
  EXPECT_EQ(DateTimeUtil::CalcDiffDay(early, late), -1);
  EXPECT_EQ(DateTimeUtil::CalcDiffDay(late.Date(), late), 0);
  EXPECT_EQ(DateTimeUtil::SetDay(DateTime(2027, 2, 3), 31), DateTime(2027, 2, 28));
}

TEST(EaseMathfToolsTest, TheTwoHalvesOfEachCurveMeetAndMirrorEachOther) {
  using namespace EaseMathfTools;
  for (const Curve& curve : {EaseInOutQuad, easeInOutCubic, easeInOutQuart, easeInOutQuint, easeInOutSine,
                             easeInOutExpo, easeInOutCirc}) {
    EXPECT_NEAR(curve(0, 10, 4, 2), 10, 0.01);
    EXPECT_NEAR(curve(1, 10, 4, 2), 12, 1e-4);
    // The arguments are time, start, change and length. 0.6 and 1.4 lie equally far from the
    // middle, where the value is 12, so the pair adds up to 24.
    EXPECT_NEAR(curve(0.6f, 10, 4, 2) + curve(1.4f, 10, 4, 2), 24, 1e-4);
  }
}
