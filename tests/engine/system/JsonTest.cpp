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
  const std::string shared =
      R"({"Stamp":9223372036854775807,"Price":0.99,"Pitch":1,"Note":null,"Days":{"9":[true],"1":[]})";
  const auto sample = FromJson<Sample>(ParseJson(shared + R"(,"Twice":1,"Unknown":2})"));
  EXPECT_EQ(DumpJson(ToJson(sample)), shared + R"(,"Kept":7,"Twice":14})");
}

TEST(Json, RefusesWhatDoesNotFit) {
  for (const std::string& text : std::vector<std::string>{
           "null", "{", R"({"Kept":"1"})", R"({"Kept":1.5})", R"({"Kept":4294967296})", R"({"Price":1e99})",
           R"({"Days":{"x":[]}})", R"({"Stamp":9223372036854775808})", std::string(100'000, '[')}) {
    EXPECT_THROW(FromJson<Sample>(ParseJson(text)), Error) << text.substr(0, 40);
  }
}

}  // namespace
}  // namespace engine
