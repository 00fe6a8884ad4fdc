// How collections, integer limits and seeded generators behave.

#include <random>

#include "analytics/EnumNames.h"
#include "core/SeededRandom.h"
#include "core/Util.h"
#include "devtools/Tool.h"
#include "engine/base/RandomState.h"
#include "track/AdEvents.h"
#include "track/LevelEvents.h"

// Lists the event's fields for Boost.Describe, which needs this in the namespace of the struct
// itself, hence its place outside devtools. A field that is renamed must be renamed here too.
BOOST_DESCRIBE_STRUCT(MoveSelectTrackEvent, (), (FromPos, ToPos, SelectedWord, OtherWord))

namespace devtools {
namespace {

namespace LanguageTest {

using Entries = std::vector<std::pair<std::string, Json>>;

// Takes any container of pairs, so that the list, the ordered map and the sorted maps can share
// it.
void LogEntries(const auto& entries) {
  for (const auto& [key, value] : entries) Log::Info("key:{} value:{}", key, value);
}

// Refuses a repeated key. The bare assignment would quietly replace the earlier value, and Test7
// is there to show the difference.
Json ToDictionary(const Entries& entries) {
  Json dictionary;
  for (const auto& [key, value] : entries) {
    if (dictionary.contains(key)) throw Error("the key \"{}\" has already been added", key);
    dictionary[key] = value;
  }
  return dictionary;
}

void Test1() { Log::Info("{}", NameOf(static_cast<RewardedAdFrom>(0))); }

void Test2() {
  const std::vector<std::string> words{"abc", "bbb"};
  // An index past the end gives an empty text and no invalid read. With two words, both calls
  // below find theirs.
  const auto wordAt = [&](size_t index) { return index < words.size() ? words[index] : ""; };
  Util::PrintJsonStr(ToJson(MoveSelectTrackEvent{.SelectedWord = wordAt(0), .OtherWord = wordAt(1)}));
}

void Test3() {
  using Unsigned = std::numeric_limits<uint64_t>;
  using Signed = std::numeric_limits<int64_t>;
  const int64_t now = Util2::GetCurrentMillisecondsInUTC();
  Log::Info("UInt64.MinValue: {}", Unsigned::min());
  Log::Info("UInt64.MaxValue: {}", Unsigned::max());
  Log::Info("Int64.MinValue: {}", Signed::min());
  Log::Info("Int64.MaxValue: {}", Signed::max());
  Log::Info("timeStamp: {}", now);
  // Cannot overflow, since the current time is positive and is taken from the maximum.
  Log::Info("diff: {}", Signed::max() - now);
}

// Logs the same four entries in the container's own order, then as 0, 2, 4, 6 and at last as 6, 4,
// 2, 0. The sorted copies leave the original as it was.
void Test4() {
  const OrderedMap<int, std::string> entries{{0, "000"}, {4, "444"}, {2, "222"}, {6, "666"}};
  LogEntries(entries);
  Log::Info("小到大排序");
  LogEntries(std::map<int, std::string>(entries.begin(), entries.end()));
  Log::Info("大到小排序");
  LogEntries(std::map<int, std::string, std::greater<>>(entries.begin(), entries.end()));
}

void Test5() {
  std::vector<std::string> dinosaurs;
  // Inserting at the beginning is valid for an empty vector too, where it equals appending.
  dinosaurs.insert(dinosaurs.begin(), "Tyrannosaurus");
  for (const std::string& dinosaur : dinosaurs) Log::Info("{}", dinosaur);
}

void Test6() {
  std::map<int, int> counts;
  // The brackets create the missing entry with 0 before the addition, so the log shows key 1 with
  // value 5.
  counts[1] += 5;
  LogEntries(counts);
}

// Ends with the error of the key that the concatenation holds twice.
void Test7() {
  const Entries one{{"Name", "姓名"}, {"Age", 25}},
      two{{"Age", 25}, {"Gender", "性别"}, {"Mobile", 1234567890}};
  Entries united = one, joined = one;
  for (const auto& entry : two) {
    // Compares key and value together. Age with 25 is in both lists, so the union skips it and has
    // four entries, while the joined list has five. An Age with another value would pass this test
    // and make ToDictionary throw for the union too.
    if (std::ranges::count(one, entry) == 0) united.push_back(entry);
    joined.push_back(entry);
  }
  Util::PrintJsonStr(ToDictionary(united), "dicC: ");
  Util::PrintJsonStr(ToDictionary(joined), "dicD: ");
}

void Test8() { Log::Info("eventNames Length: {}", Strings::Split("", ',').size()); }
void Test9() {
  Log::Info("isNullOrEmpty:{}", TrueOrFalse(std::optional<std::string>().value_or("").empty()));
}

// The tool named LanguageTest.Test runs the function chosen here.
constexpr auto Test = Test9;

}  // namespace LanguageTest

namespace RandomTest {

constexpr int Draws = 10;

// From `lowest` up to but not including `limit`.
void LogStandardDraws(int lowest, int limit) {
  // The fixed seed makes each call repeat its draws. The generator's raw numbers are set by the
  // C++ standard but the distribution's method is not, so another standard library may log
  // different values.
  std::mt19937 generator(5);
  // The distribution includes both ends, hence limit - 1. The limit must be greater than the
  // lowest value, or the range is invalid.
  for (int i = 0; i < Draws; ++i)
    Log::Info("{}", std::uniform_int_distribution(lowest, limit - 1)(generator));
}

void PrintRandom(const std::string& label) { Log::Info("{} - RandomValue {}", label, Random::Range(1, 100)); }

// Uses a generator of its own, so the draws depend on the seed 303 alone and not on the shared
// Random.
void Test() {
  Corvane::Random generator(303);
  for (int i = 0; i < Draws; ++i) Log::Info("{}", generator.Range(0, 5));
}

// Checks that seed and state both bring a sequence back. Steps 5 and 6 should repeat 3 and 4,
// because the state was taken just before those; steps 7 and 8 should repeat 1 and 2, because the
// seed is set anew.
void Test2() {
  constexpr int Seed = 255;
  Random::Seed(Seed);
  PrintRandom("Step 1");
  PrintRandom("Step 2");
  const std::string oldState = Random::State();
  Util::PrintJsonStr(oldState, "oldState:");
  PrintRandom("Step 3");
  PrintRandom("Step 4");
  Random::SetState(oldState);
  PrintRandom("Step 5");
  PrintRandom("Step 6");
  Random::Seed(Seed);
  PrintRandom("Step 7");
  PrintRandom("Step 8");
}

// The range from 3 up to but not including 4 holds one number, so all ten draws are 3.
void Test3() { LogStandardDraws(3, 4); }

// Draws from 0 and 1 only. The dashes set one run apart from the next in the log.
void Test5() {
  Log::Info("----------");
  LogStandardDraws(0, 2);
}

}  // namespace RandomTest

struct AAAAA {
  static void Func() { Log::Info("A Func"); }
};

}  // namespace

Tools LanguageExperiments() {
  return {
      DEV_TOOL(LanguageTest::Test),  DEV_TOOL(LanguageTest::Test1), DEV_TOOL(LanguageTest::Test2),
      DEV_TOOL(LanguageTest::Test3), DEV_TOOL(LanguageTest::Test4), DEV_TOOL(LanguageTest::Test5),
      DEV_TOOL(LanguageTest::Test6), DEV_TOOL(LanguageTest::Test7), DEV_TOOL(LanguageTest::Test8),
      DEV_TOOL(LanguageTest::Test9), DEV_TOOL(RandomTest::Test),    DEV_TOOL(RandomTest::Test2),
      DEV_TOOL(RandomTest::Test3),   Vacant("RandomTest.Test4"),    DEV_TOOL(RandomTest::Test5),
      DEV_TOOL(AAAAA::Func),
  };
}

}  // namespace devtools
