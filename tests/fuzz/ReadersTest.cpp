/*
 * Feeds damaged copies of each reader's seeds back to it, expecting no exception to get out, and
 * starts the game from a save that names an unknown season.
 */
#include "fuzz/Readers.h"
#include "support/GameTest.h"

namespace {

using ReadersTest = GameTest;

// The short form of the fuzzer's run, with no guidance.
TEST_F(ReadersTest, DamagedInputIsReadOrRefusedButNeverCrashes) {
  constexpr int InputsEach = 100, SlowInputsEach = 5;
  Prepare();
  fuzz::Prepare();
  std::mt19937 dice(1);
  for (const fuzz::Reader& reader : fuzz::Readers()) {
    const std::vector<std::string> seeds = reader.seeds();
    for (int i = 0; i < (reader.isSlow ? SlowInputsEach : InputsEach); ++i) {
      // Seeds take turns: with 3 of them, inputs 0, 3 and 6 share the first. A reader needs at
      // least one, or the remainder divides by zero.
      const std::string input = fuzz::Damage(seeds[i % seeds.size()], dice);
      ASSERT_NO_THROW(fuzz::Feed(reader, input)) << reader.name << ": " << input;
    }
  }
}

TEST_F(ReadersTest, ASaveFromAnUnknownSeasonStillStarts) {
  Start({.players = {"pass", R"({"BattlePassData": {"NowBattlePassGroupID": 9999}})"},
         .remote = {"BattlePassIsOpen2=true"}});
  Do("until shown BattlePassBtn");
  Do("play 1");
}

}  // namespace
