/*
 * Checks that the content rules accept the shipped tables and that a damaged one is refused with a
 * message pointing to the place. The shipped files are read once per test and slimmed down, then
 * one cell is altered or a file is broken, and the text of the resulting error is compared. An
 * empty text means that the content passed, which is why the unaltered files are checked before
 * the slips.
 */
#include <gmock/gmock.h>

#include "pack/rules/Rules.h"

namespace pack {
namespace {

using Check = void (*)(const Content&);

// Covers errors from building the Content as well as from the check itself, since both happen
// inside the try. An exception of another type passes through and fails the test.
std::string Complaint(Sources sources, Check check = CheckRules) {
  try {
    check(Content(std::move(sources)));
  } catch (const Error& error) {
    return error.what();
  }
  return "";
}

// With one-word maps: parsing the real ones for every slip would take minutes under the sanitizers.
Sources Shipped() {
  Sources sources = ReadSources(Path(QUILLMERE_SOURCE_DIR) / "content");
  for (const char* table : {"Level", "DCLevel"}) {
    std::string& maps = sources.at(MapFile(table));
    // Keeps one map per original line, and the line break added after the join keeps the file's
    // ending valid, so rules that count levels see the same number as before.
    const std::vector<std::string> lines(std::ranges::count(maps, '\n'), R"({"wordInfos":[{"w":"A"}]})");
    maps = Strings::Join(lines, "\n") + '\n';
  }
  return sources;
}

struct Slip {
  Check check;
  std::string table;
  size_t line;
  std::string column;
  std::string value;
  // Matched as a part of the message. It may name another table than the altered one, as when a
  // WeekendLottery reward upsets ProgressReward.
  std::string complaint;
};

Sources With(Sources sources, const Slip& slip) {
  std::string& text = sources.at(TableFile(slip.table));
  std::vector<std::string> lines = Strings::Split(text, '\n');
  const std::vector<std::string> columns = Strings::Split(lines.front(), '\t');
  std::vector<std::string> cells = Strings::Split(lines.at(slip.line - 1), '\t');
  // For an unknown column, find returns the end, the index equals the number of columns, and at()
  // throws unless the row is longer, so a misspelt name does not quietly test nothing.
  cells.at(std::ranges::find(columns, slip.column) - columns.begin()) = slip.value;
  lines[slip.line - 1] = Strings::Join(cells, "\t");
  text = Strings::Join(lines, "\n");
  return sources;
}

TEST(PackRulesTest, NamesTheFileAndLineOfASlip) {
  const Slip slips[] = {
      {CheckLevels, "Chapter", 1, "Reward", "Coins", "tables/Chapter.tsv:1: expected the columns"},
      {CheckLevels, "Chapter", 3, "Reward", "many", "Chapter, line 3: expected a number"},
      {CheckLevels, "Chapter", 3, "Id", "1", "Chapter.tsv:3: expected a key of its own"},
      {CheckLevels, "Chapter", 3, "BeginLevel", "7", "Chapter.tsv:3: expected it to begin where"},
      {CheckLevels, "InfinityLvl", 2, "LevelId", "9999", "InfinityLvl.tsv:2: expected a level that exists"},
      {CheckCoinRewards, "DailyBonus", 2, "HintRatioConditionTo", "-2",
       "DailyBonus.tsv:2: expected another band"},
      {CheckPopups, "PopupOrder", 6, "Name", "Sale", "PopupOrder.tsv:6: expected the name of a pop-up"},
      {CheckPopups, "PopupOrder", 18, "LevelStartOrder", "1",
       "PopupOrder.tsv:18: expected LevelStartOrder 0"},
      {CheckShop, "IapShop", 2, "OfferCashLimit", "", "IapShop.tsv:2: expected an OfferCashLimit"},
      {CheckShop, "IapShop", 2, "Kind", "nonconsumable", "IapShop.tsv:2: expected no coins"},
      {CheckShop, "IapShop", 5, "ItemPriceGroup", "1", "IapShop.tsv: expected cashPack4"},
      {CheckWheels, "LuckySpin", 2, "Times", "1", "LuckySpin.tsv:2: expected Times"},
      {CheckWheels, "WeekendLottery", 4, "RewardType", "2", "WeekendLottery.tsv: expected 8 rows"},
      {CheckRaces, "WeekendLottery", 4, "RewardNum", "500", "ProgressReward.tsv:3: expected a TargetNum"},
      {CheckRaces, "RankReward", 6, "MedalType", "", "RankReward.tsv:6: expected MedalType -1"},
      {CheckRaces, "RankGroup", 5, "RankUp", "3", "RankGroup.tsv:5: expected promotion"},
      {CheckCards, "Cards", 3, "GroupEffectNum", "77", "Cards.tsv:3: expected the name and the privilege"},
      {CheckCards, "Cards", 3, "PicName", "Nothing", "Cards.tsv:3: expected CardItem/Nothing"},
      {CheckCards, "CardOrder", 3, "CardId", "30101", "CardOrder.tsv:3: expected a pack card"},
      {CheckGoals, "DailyTask", 2, "MissionType", "4", "DailyTask.tsv:2: expected a MissionLevel of 23"},
      {CheckGoals, "DailyTask", 2, "PaidTrigger", "0", "DailyTask.tsv: expected 5 or more groups"},
      {CheckGoals, "Achievement", 3, "AchievementNum", "1",
       "Achievement.tsv:3: expected a rising AchievementNum"},
      {CheckPass, "BattlePass", 8, "FreeType", "7|9", "BattlePass.tsv:8: expected types 8 to 11 alone"},
      {CheckPass, "BattlePass", 2, "GoldType", "2", "BattlePass.tsv: expected a golden reward of type 1"},
      {CheckWords, "WordDayValid", 2, "Word", "quill", "WordDayValid.tsv:2: expected five capitals"},
  };
  const Sources shipped = Shipped();
  // Without this, a complaint about the shipped tables themselves could pass for the one a slip
  // should cause.
  ASSERT_EQ(Complaint(shipped), "");
  for (const Slip& slip : slips)
    EXPECT_THAT(Complaint(With(shipped, slip), slip.check), testing::HasSubstr(slip.complaint));
}

// The damage piles up: the broken map stays while the table loses its final line break and then
// goes altogether. Each later fault is reported in place of the earlier ones, so the test also
// fixes the order in which problems are found.
TEST(PackRulesTest, RejectsMissingAndCutFiles) {
  Sources sources = Shipped();
  sources["levels/Level.jsonl"].insert(0, "{");
  EXPECT_EQ(Complaint(sources), "levels/Level.jsonl:1: expected a map in JSON");
  sources["tables/Guide.tsv"].pop_back();
  EXPECT_EQ(Complaint(sources), "tables/Guide.tsv: expected a line break at the end");
  sources.erase("tables/Guide.tsv");
  EXPECT_EQ(Complaint(sources), "tables/Guide.tsv: the file is missing");
}

}  // namespace
}  // namespace pack
