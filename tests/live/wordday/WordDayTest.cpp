#include "live/wordday/WordDayData.h"
#include "live/wordday/WordDayLogic.h"
#include "support/GameTest.h"

namespace {

TEST(WordDayJudgeTest, ServesExactMatchesFirstAndCountsRepeats) {
  const std::pair<const char*, const char*> cases[] = {
      {"paper", "CCRCW"}, {"ppppp", "WRRWW"}, {"llama", "CWCWW"}, {"lolly", "WWWRW"}, {"apple", "RRRRR"}};
  for (const auto& [guess, expected] : cases) {
    std::string verdict;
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
  ASSERT_EQ(WordDayLogic::Instance().getAnswerStr(), "lemon");
  for (int row = 0; row < WordDayData::Rows; ++row) Guess("melon");
  Do("until 3 target ShareBtn");
  Do("expect event WordDayLevelFinish times 1 WordDayLevelId 0 IsSucc false StepNum 0");
  Do("expect text 0 in CurrentStreakTxt");
  Do("expect text 75 in WinPercentTxt");
  Do("expect text \"0:59:*\"");
  EXPECT_THAT(WordDayLogic::Instance().ShareText(), testing::StartsWith("WordDay 0 6/6\n🟨🟩🟨🟩🟩\n"));
}

TEST_F(WordDayTest, ADateBeforeTheFirstDayStillHasAWord) {
  Open("2021-06-17T10:00:00");
  Guess(WordDayLogic::Instance().getAnswerStr());
  Do("expect record WordDayData.VictoryHistoryInfo.0 1");
}

}  // namespace
