/*
 * Drives the daily word game through its interface and checks its judging, its finished rounds and
 * its statistics window. Judging is called directly with fixed words, while the fixtures start a
 * game with a chosen player record, open the window, then tap, wait and compare what is shown or
 * recorded. The statistics cases share one test body and differ in the row of data they feed it.
 */
#include "live/wordday/WordDayData.h"
#include "live/wordday/WordDayLogic.h"
#include "live/wordday/WordDayModule.h"
#include "support/GameTest.h"

namespace {

// Against "apple", "llama" gives CWCWW: the answer has one l and one a, so the first of each is
// claimed and the repeats are wrong. "lolly" gives WWWRW because the exact l in fourth place
// claims the single l before the earlier ones get a chance.
TEST(WordDayJudgeTest, ServesExactMatchesFirstAndCountsRepeats) {
  const std::pair<const char*, const char*> cases[] = {
      {"paper", "CCRCW"}, {"ppppp", "WRRWW"}, {"llama", "CWCWW"}, {"lolly", "WWWRW"}, {"apple", "RRRRR"}};
  for (const auto& [guess, expected] : cases) {
    std::string verdict;
    // The status value indexes the string below, so 2, 3 and 4 become R, C and W, while a letter
    // left at 0 or 1 turns into a blank and fails the comparison.
    for (const LETTER_STATUS status : WordDayLogic::Judge("apple", guess))
      verdict += "  RCW"[static_cast<int>(status)];
    EXPECT_EQ(verdict, expected) << guess;
  }
}

class WordDayTest : public GameTest {
 protected:
  void Open(std::string now) {
    Start({.now = std::move(now), .players = {"wordsmith", R"({"WordDayData": {"newPlayerHelp": false}})"}});
    Do("open WordDayUI");
    Wait(1);
  }

  void Guess(const std::string& word) {
    for (const char letter : word) Do(fmt::format("tap {}", letter));
    Do("tap submit");
  }
};

TEST_F(WordDayTest, SixMissesLoseEndTheStreakAndShareAsSixOfSix) {
  Open("2021-06-18T23:00:00");
  // The colours expected below depend on this answer: in "melon" against "lemon" the m and l trade
  // places and the other three letters match.
  ASSERT_EQ(WordDayLogic::Instance().getAnswerStr(), "lemon");
  for (int row = 0; row < WordDayLogic::PlayTimesPerDay; ++row) Guess("melon");
  Do("until 3 target ShareBtn");
  Do("expect event WordDayLevelFinish times 1 WordDayLevelId 0 IsSucc false StepNum 0");
  Do("expect text 0 in CurrentStreakTxt");
  // The record starts with 6 wins in 7 games, so this loss makes it 6 of 8.
  Do("expect text 75 in WinPercentTxt");
  Do("expect text \"0:59:*\"");
  EXPECT_THAT(WordDayLogic::Instance().ShareText(), testing::StartsWith("WordDay 0 6/6\n🟨🟩🟨🟩🟩\n"));
}

TEST_F(WordDayTest, ADateBeforeTheFirstDayStillHasAWord) {
  Open("2021-06-17T10:00:00");
  Guess(WordDayLogic::Instance().getAnswerStr());
  Do("expect record WordDayData.VictoryHistoryInfo.0 1");
}

// The wordsmith has won 6 of 7 games, on rows 3, 4 and 6, the last of them on 30 December.
struct StatisticsCase {
  const char* name;
  const char* record;
  const char* panel;
  std::vector<const char*> hidden;
  // Played, win %, current and max streak.
  std::array<const char*, 4> figures;
  // Null when there is no chart to look up; the fills and the green row then go unread.
  const char* bars;
  // Bars are scaled to the row with the most wins: 2, 3 and 1 wins stand at 2/3, 1 and 1/3.
  std::array<float, WordDayLogic::PlayTimesPerDay> fills;
  // Counts from 0; -1 matches no row, so the bars are all expected grey.
  int greenRow;
  // A finished board shows it without being asked.
  bool opensItself = false;
};

class WordDayStatisticsTest : public GameTest, public testing::WithParamInterface<StatisticsCase> {};

TEST_P(WordDayStatisticsTest, ShowsTheStateOfTheRecord) {
  const StatisticsCase& state = GetParam();
  Start({.players = {"wordsmith", state.record}});
  Do("open WordDayUI");
  Wait(1);
  if (!state.opensItself) Do("tap statisticsBtn");
  Wait(1);
  Do(fmt::format("expect shown {}", state.panel));
  for (const char* name : state.hidden) Do(fmt::format("expect no shown {}", name));
  // Compared as a string_view because == on two char pointers would compare addresses. The text
  // widgets outside NormalPanel carry the same names behind NoData.
  const std::string prefix = std::string_view(state.panel) == "NormalPanel" ? "" : "NoData";
  const std::array<const char*, 4> figures{"PlayedTimesTxt", "WinPercentTxt", "CurrentStreakTxt",
                                           "MaxStreakTxt"};
  for (size_t i = 0; i < figures.size(); ++i) {
    Do(fmt::format(R"(expect text "{}" in {}{})", state.figures[i], prefix, figures[i]));
  }
  // Only a player with no game at all has no bars, and is told so.
  if (!state.bars) Do("expect shown NoDataTxt");
  if (state.bars) {
    const Ref<Node> bars =
        GetModule<WordDayModule>()->Panel()->GetNode()->Find(fmt::format("statistics/{}", state.bars));
    const Ref<Node> texts = GetModule<WordDayModule>()->Panel()->GetNode()->Find(
        fmt::format("statistics/{}", Strings::Replace(state.bars, "SliderArr", "TxtArr")));
    const std::array<int, WordDayLogic::PlayTimesPerDay> wins{0, 0, 2, 3, 0, 1};
    for (int row = 0; row < WordDayLogic::PlayTimesPerDay; ++row) {
      EXPECT_EQ(WidgetOn<Text>(texts->Children().at(row))->GetText(), std::to_string(wins[row])) << row;
      const Ref<Node> bar = bars->Children().at(row);
      EXPECT_FLOAT_EQ(WidgetOn<Slider>(bar)->Value(), state.fills[row]) << row;
      const std::string fill = FindWidget<Image>(bar, "Fill")->GetSprite().Name();
      EXPECT_EQ(fill, row == state.greenRow ? "kit/bar-go" : "WordDay/bar-grey") << row;
    }
  }

  Do(fmt::format("tap {}/{}", state.panel, prefix.empty() ? "CloseBtn" : "NoDataCloseBtn"));
  Wait(1);
  Do("expect no shown statistics");
}

// The 86 is 6 wins in 7 games, 85.7 rounded.
INSTANTIATE_TEST_SUITE_P(
    States, WordDayStatisticsTest,
    testing::Values(
        StatisticsCase{"NoGameYet",
                       R"({"WordDayData": {"TotalPlayedTimes": 0, "newPlayerHelp": false}})",
                       "NoDataPanel",
                       {"NormalPanel", "UnFinishedPanel"},
                       {"0", "0", "0", "0"},
                       nullptr,
                       {},
                       -1},
        StatisticsCase{"NotToday",
                       R"({"WordDayData": {"newPlayerHelp": false}})",
                       "NoDataPanel",
                       {"NormalPanel", "NoDataTxt"},
                       {"7", "86", "2", "4"},
                       "UnfinishedVictoryTimesSliderArr",
                       {0, 0, 2 / 3.f, 1, 0, 1 / 3.f},
                       -1},
        StatisticsCase{
            "WonToday",
            R"({"WordDayData": {"LastPlayDay": "20270104", "LastWinRowIndex": 2, "newPlayerHelp": false,
                           "panelData": {"AnswerStr": "relax", "SubmitWordStrList": ["relax"]}}})",
            "NormalPanel",
            {"NoDataPanel"},
            {"7", "86", "2", "4"},
            "VictoryTimesSliderArr",
            {0, 0, 2 / 3.f, 1, 0, 1 / 3.f},
            2,
            true}),
    [](const testing::TestParamInfo<StatisticsCase>& info) { return info.param.name; });

}  // namespace
