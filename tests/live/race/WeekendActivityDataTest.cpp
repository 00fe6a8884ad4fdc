/*
 * Checks two rules of the race record: the order of the group copy it hands out and the count of
 * its tickets.
 */
#include "data/save/PlayerData.h"
#include "data/save/SaveTest.h"
#include "live/race/WeekendActivityData.h"

namespace {

using WeekendActivityDataTest = SaveTest;

TEST_F(WeekendActivityDataTest, TheGroupsCopyPutsThePlayerThenTheLatestFirstAmongEquals) {
  const std::string me = PlayerData::Get().Id();
  WeekendActivityData& race = WeekendActivityData::Get();
  race.Score = 8;
  for (const GroupPlayerRankInfo& row : std::vector<GroupPlayerRankInfo>{
           {"early", 8, 1}, {"divider", -2, 0}, {"late", 8, 2}, {me, 3, 0}, {"best", 9, 0}}) {
    // The player's own row says 3 but the record's Score is 8, and the copy ranks the player by
    // the 8. The divider is left out.
    race.MedaDataList.push_back(BadgeItemData::From(row));
  }
  std::vector<std::string> order;
  for (const GroupPlayerRankInfo& row : race.CopyBadgeItemDatas()) order.push_back(row.playerId);
  EXPECT_THAT(order, testing::ElementsAre("best", me, "late", "early"));
}

TEST_F(WeekendActivityDataTest, TicketsNeverGoBelowZero) {
  WeekendActivityData::Get().AddTicket(3, false);
  EXPECT_TRUE(WeekendActivityData::Get().UseTicket(2));
  // Only one ticket is left of three, so using two fails, yet it still takes that one and adds the
  // full two to UseTicketNum: 2 + 2 = 4.
  EXPECT_FALSE(WeekendActivityData::Get().UseTicket(2));
  EXPECT_EQ(Saved("WeekendActivityData")["TicketNum"], 0);
  EXPECT_EQ(Saved("WeekendActivityData")["UseTicketNum"], 4);
}

}  // namespace
