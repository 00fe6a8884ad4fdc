/*
 * Loads a challenge record in its first format and checks the upgraded result.
 */
#include "data/save/SaveTest.h"
#include "live/challenge/DCData.h"

namespace {

using DCDataTest = SaveTest;

TEST_F(DCDataTest, AFirstVersionFileIsUpgradedInOrder) {
  RelaunchWith("DCData", R"({"Date2IsFinished": {"20240301": false, "20240309": true},
                             "Date2StartCount": {"20240309": 1, "20240401": 7}, "Date2Buy": {"20240302": true}})");
  // Entries present keep their places and new ones follow: 7 is cut to 3, and the bought date
  // starts at 0. With four dates held, an unknown one gets index 5.
  EXPECT_EQ(Saved("DCData")["Date2StartCount"].dump(),
            R"({"20240309":1,"20240401":3,"20240301":3,"20240302":0})");
  EXPECT_TRUE(Saved("DCData")["Date2IsFinished"].empty());
  EXPECT_EQ(DCData::Get().GetThisMonthOverCount(DateTime(2024, 3, 1)), 2);
  EXPECT_EQ(DCData::Get().GetIndexByTime("20240101"), 5);
}

}  // namespace
