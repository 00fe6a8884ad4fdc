/*
 * Plays the game by commands and checks the funnels that reach the event-analytics journal, a file
 * with one JSON object on each line. Take reads that file and deletes it, so a call to it also
 * marks where the next stretch of events begins. Both tests then drop the events whose names lack
 * the funnel's prefix, compare the remaining names in order, and let ExpectOneFunnel check that a
 * single id runs through them.
 */
#include "support/GameTest.h"

namespace {

using testing::ElementsAre;

// Reached by playing: the challenge reminder and the lucky wheel's videos.
class TrackerJournalTest : public GameTest {
 protected:
  struct Call {
    std::string name;
    Json properties;
  };

  // The events that a service has got since the last call.
  static std::vector<Call> Take(const std::string& service) {
    const Path file = Files::DataFolder() / "journal" / (service + ".jsonl");
    std::vector<Call> calls;
    // A missing file means that nothing was logged since the last Take, and gives an empty list.
    if (!Files::Exists(file)) return calls;
    for (const std::string& line : Strings::Split(Strings::Trim(Files::Read(file)), '\n')) {
      const Json call = ParseJson(line);
      // The journal can hold calls of other kinds, which are dropped with the file.
      if (call["call"] == "event") calls.push_back({call["name"], call["properties"]});
    }
    Files::Remove(file);
    return calls;
  }

  static std::vector<std::string> Names(const std::vector<Call>& calls) {
    std::vector<std::string> names;
    for (const Call& call : calls) names.push_back(call.name);
    return names;
  }

  // Three wrong tries at the first word bring the wheel's button; the seed decides its prize.
  void SpinLuckyWheel(uint64_t seed) {
    Start({.players = {"regular", R"({"PlayerData":{"Level":55},"OtherData":{"FirstOpenLuckSpin":false}})"},
           .seed = seed});
    Do("board");
    for (const char* letter : {"LetterB", "LetterL", "LetterN", "LetterP"}) {
      Do(fmt::format("tap {}", letter));
      Wait(1);
    }
    Do("until target LuckSpin");
    Wait(1);
    // Throws away what the start and the wrong tries logged, so that the funnel begins with the
    // tap on the wheel's button.
    Take("event-analytics");
    Do("tap LuckSpin");
    Wait(1);
    Do(R"(tap "Tap To Stop")");
    Wait(6);
  }

  static void ExpectOneFunnel(const std::vector<Call>& calls, const std::string& idKey) {
    // front() needs at least one event. The assertion leaves this helper only, and the calling
    // test goes on.
    ASSERT_FALSE(calls.empty());
    for (const Call& call : calls)
      EXPECT_EQ(call.properties[idKey], calls.front().properties[idKey]) << call.name;
  }
};

TEST_F(TrackerJournalTest, TheChallengeReminderAndItsGoShareOneId) {
  Start({.players = {"regular"}});
  Do("play 2");
  Wait(3);
  Do("tap ContinueBtn");
  Wait(2);
  Do("tap MenuBtn");
  Wait(1);
  Do("tap homeBtn");
  Do("until screen DCTip");
  Do("until target ChallengeGo");
  Do("tap ChallengeGo");
  Wait(1);

  std::vector<Call> calls = Take("event-analytics");
  std::erase_if(calls, [](const Call& call) { return !call.name.starts_with("dc_remind"); });
  EXPECT_THAT(Names(calls), ElementsAre("dc_remind_open", "dc_remind_click"));
  ExpectOneFunnel(calls, "dc_remind_track_id");
  EXPECT_EQ(calls[0].properties["level_id"], 44);
}

// One case of the wheel: the seed that brings the prize, the commands that claim it, and the
// events expected, in order.
struct Prize {
  std::string name;
  uint64_t seed;
  std::vector<std::string> claim;
  std::vector<std::string> events;
};
// GoogleTest finds this by the argument's type and prints the prize's name in its messages.
void PrintTo(const Prize& prize, std::ostream* out) { *out << prize.name; }

class LuckyPrizeTest : public TrackerJournalTest, public testing::WithParamInterface<Prize> {};

// The wheel's funnel runs from its button to the prize's video, all under the button's id.
TEST_P(LuckyPrizeTest, ItsVideoRepeatsTheWheelsContext) {
  SpinLuckyWheel(GetParam().seed);
  for (const std::string& command : GetParam().claim) Do(command);
  Wait(2);
  std::vector<Call> calls = Take("event-analytics");
  std::erase_if(calls, [](const Call& call) { return !call.name.starts_with("lucky_spin"); });
  // This must stop the test on a mismatch, as calls[2] and back() below rely on the four events of
  // each case: index 2 is the prize's opening, the last its video.
  ASSERT_EQ(Names(calls), GetParam().events);
  ExpectOneFunnel(calls, "lucky_spin_track_id");
  // The video repeats what the prize's opening added.
  EXPECT_EQ(calls.back().properties["lucky_spin_id"], calls[2].properties["lucky_spin_id"]);
  EXPECT_EQ(calls.back().properties["wrong_type"], "Consequent");
}

// The last argument names each case after its prize, so that one ends in /Hint and the other in
// /Coins.
INSTANTIATE_TEST_SUITE_P(Prizes, LuckyPrizeTest,
                         testing::Values(Prize{"Hint",
                                               3,
                                               {"tap TapStop", "watch"},
                                               {"lucky_spin_button_click", "lucky_spin_stop",
                                                "lucky_spin_item_open", "lucky_spin_item_rv_click"}},
                                         Prize{"Coins",
                                               1,
                                               {"until target LuckSpinRewardGetUI/WatchBtn",
                                                "tap LuckSpinRewardGetUI/WatchBtn", "watch"},
                                               {"lucky_spin_button_click", "lucky_spin_stop",
                                                "lucky_spin_coin_open", "lucky_spin_coin_rv_click"}}),
                         [](const testing::TestParamInfo<Prize>& info) { return info.param.name; });

}  // namespace
