/*
 * Checks that records declared with MEMBERS get from text to values and back, that input which
 * does not fit raises Error, and that the ways of writing text agree. The last two tests form a
 * chain: text written directly must equal that of the tree, and the tree's text must equal the
 * library's own dump.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"

namespace engine {
namespace {

enum class Tone { Low, High };

struct Base {
  int64_t Stamp = 0;
  MEMBERS(Base, Stamp);
};

struct Sample : Base {
  float Price = 0;
  Tone Pitch = Tone::Low;
  std::optional<std::string> Note;
  OrderedMap<int, std::vector<bool>> Days;
  int Kept = 7;
  MEMBERS_WITH_BASE(Sample, Base, Price, Pitch, Note, Days, Kept);

  int Twice() const { return Kept * 2; }
  static std::vector<JsonProperty<Sample>> Properties() {
    return {Property<Sample, &Sample::Twice>("Twice")};
  }
};

TEST(Json, KeepsOrderPrecisionAndDefaults) {
  // Stamp is the largest int64_t, which a detour through double would round. Day 9 stands before
  // day 1 to show that keys are not sorted.
  const std::string shared =
      R"({"Stamp":9223372036854775807,"Price":0.99,"Pitch":1,"Note":null,"Days":{"9":[true],"1":[]})";
  // Kept is absent and stays at 7, so Twice comes out as 14: the 1 given for it is ignored, and
  // Unknown is dropped.
  const auto sample = FromJson<Sample>(ParseJson(shared + R"(,"Twice":1,"Unknown":2})"));
  EXPECT_EQ(DumpJson(ToJson(sample)), shared + R"(,"Kept":7,"Twice":14})");
}

TEST(Json, RefusesWhatDoesNotFit) {
  // 4294967296 is 2^32 and too large for int, 9223372036854775808 is one past int64_t, and 1e99
  // exceeds float. The 100,000 open brackets must end in an Error, not exhaust the stack.
  for (const std::string& text : std::vector<std::string>{
           "null", "{", R"({"Kept":"1"})", R"({"Kept":1.5})", R"({"Kept":4294967296})", R"({"Price":1e99})",
           R"({"Days":{"x":[]}})", R"({"Stamp":9223372036854775808})", std::string(100'000, '[')}) {
    EXPECT_THROW(FromJson<Sample>(ParseJson(text)), Error) << text.substr(0, 40);
  }
}

struct Mixed {
  std::string Text;
  float Single = 0;
  double Double = 0;
  std::vector<Vec2> Places;
  std::map<std::string, DateTime> Dates;
  std::array<int64_t, 2> Pair{};
  std::shared_ptr<Sample> Nested;
  Json Free;
  MEMBERS(Mixed, Text, Single, Double, Places, Dates, Pair, Nested, Free);
};

TEST(Json, TextWrittenDirectlyIsThatOfTheTree) {
  using namespace std::string_literals;
  const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
  // The s suffix keeps the zero byte and what follows it; a plain literal would be cut there.
  const std::vector<std::tuple<std::string, float, double>> cases = {
      {"plain", 0, 0},
      {"quote \" and \\ slash", -0.0f, -0.0},
      {"control \x01\x1f\t\n\r\b\f and \x7f\0 nul"s, 12, 1e15},
      {"\xC3\xA9t\xC3\xA9 \xF0\x9F\x98\x80", -3.5f, 0.1},
      {"bad \xFF\xC3 UTF-8 \xE2\x82", 0.99f, -123456789012.0},
      {"", 9999999, 9999999.5},
      {"big", 1e7f, 1e20},
      {"small", 1e-7f, -1e-300},
      {"odd", inf, nan},
      {"odder", nan, -std::numeric_limits<double>::infinity()},
      {"round", 16777216, 0.30000000000000004},
  };
  for (const auto& [text, single, wide] : cases) {
    // The text serves as a value, as a map key and inside the free tree, so its escaping is
    // compared in all three places. Nested is null for both 0 and -0.0, which compare equal.
    Mixed mixed{.Text = text,
                .Single = single,
                .Double = wide,
                .Places = {{single, -single}, {0.5f, 2}},
                .Dates = {{text, DateTime::ParseIso("2024-03-01T10:20:30").value()}},
                .Pair = {std::numeric_limits<int64_t>::min(), -1},
                .Nested = single == 0 ? nullptr : std::make_shared<Sample>(),
                .Free = {{text, {1.5, nullptr, text}}}};
    if (mixed.Nested) mixed.Nested->Days = {{-2, {true, false}}};
    EXPECT_EQ(ToJsonText(mixed), DumpJson(ToJson(mixed))) << text;
  }
}

// The library's own text is the one that files and journals have always held.
TEST(Json, DumpedTextIsTheLibrarys) {
  using namespace std::string_literals;
  const double inf = std::numeric_limits<double>::infinity();
  const Json trees[] = {
      nullptr,
      Json::object(),
      Json::array(),
      {{"a", 1}, {"b", {{"c", Json::array()}, {"d", Json::object()}}}, {"e", {nullptr, true, false}}},
      {{"quote \" \\ and \x01\x1f\t\n\0 nul"s, "\xC3\xA9t\xC3\xA9 \xF0\x9F\x98\x80"},
       {"bad \xFF\xC3 \xE2\x82", "\x7f"}},
      {-0.0, 0.0, 12.0, -3.5, 0.1, 1e7, 9999999.5, 1e20, 1e-300, -123456789012.0, inf, -inf, std::nan("")},
      {std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max(),
       uint64_t{18446744073709551615u}, 0, -1},
      "only a text",
  };
  for (const Json& tree : trees) {
    // The replace handler writes U+FFFD for broken UTF-8, where the library's default would throw.
    EXPECT_EQ(DumpJson(tree), tree.dump(-1, ' ', false, Json::error_handler_t::replace));
  }
}

}  // namespace
}  // namespace engine
