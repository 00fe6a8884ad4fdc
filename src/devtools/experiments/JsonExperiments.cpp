// How the game's JSON reader and writer behave.

#include "core/AppConfig.h"
#include "core/Util.h"
#include "devtools/Reflection.h"
#include "devtools/Tool.h"
#include "play/board/WordItemData.h"
#include "shop/store/IAPData.h"

namespace devtools {
namespace {

struct Person {
  std::string FirstName;
  MEMBERS(Person, FirstName);
};

// The defaults matter here: SampleHuman sets only Age, and Test4 reads a text without a Name.
struct Human {
  int Age = 0;
  std::string Name = "Hello";
  MEMBERS(Human, Age, Name);
};

struct Computer {
  std::string Cpu;
  int Memory = 0;
  std::vector<std::string> Drives;
  MEMBERS(Computer, Cpu, Memory, Drives);
};

struct SearchResult {
  std::string Title, Content, Url;
  MEMBERS(SearchResult, Title, Content, Url);
};

struct AAA {
  std::string Name = "XXX";
  Vec2 Pos{0};
  // The type is qualified because the member has the same name and would otherwise change its
  // meaning inside the struct.
  engine::DateTime DateTime;
  WordItemData WordItem;
  MEMBERS(AAA, Name, Pos, DateTime, WordItem);
};

Json Sample(std::string_view name) { return ParseJson(Resources::Read(fmt::format("dev/{}.json", name))); }

// The game's reader wants names as they are written.
template <class Record>
Record FromJsonIgnoringCase(const Json& object) {
  // Goes through all the keys for each member. A member without a matching key keeps its default,
  // and a key without a member is ignored. If two keys differ only in case, such as "url" and
  // "Url", the one visited later wins.
  Record record;
  VisitMembers(record, [&](const std::string& name, auto& member) {
    for (const auto& [key, value] : json::Members(object)) {
      if (Strings::Lower(key) == Strings::Lower(name)) ReadJson(value, member);
    }
  });
  return record;
}

namespace JsonTest {

Json SampleComputer() { return ToJson(Computer{"Intel", 32, {"DVD", "SSD"}}); }
// Name is left out and stays "Hello".
Json SampleHuman() { return ToJson(Human{15}); }

void Test0() { Util::PrintJsonStrTight(ToJson(Person{"Robin"})); }

void Test1() {
  Json computer = SampleComputer();
  Util::PrintJsonStrTight(computer);
  Util::PrintJsonStrTight(SampleHuman());
  // Copies the human's keys into the computer at the top level. The two share no key, so nothing
  // is overwritten and the result has all five; a shared key would take the human's value.
  computer.update(SampleHuman());
  Util::PrintJsonStrTight(computer);
}

// Nests the two under their own keys, where Test1 merges them into one level.
void Test2() { Util::PrintJsonStr({{"Computer", SampleComputer()}, {"Human", SampleHuman()}}); }

void Test3() {
  // The inner braces make a pair of name and value, so this is an object with one key and not an
  // array.
  const Json object{{"age", 1}};
  Util::PrintJsonStr(object);
  // On a constant object the brackets cannot add a missing key, so the key must be there.
  Log::Info("{}", FromJson<int>(object["age"]));
}

// Shows what becomes of a member that the text does not mention.
void Test4() { Log::Info("{}", FromJson<Human>(ParseJson(R"({"Age":10})")).Name); }

// The tool named JsonTest.Test runs whatever is chosen here, at present the same as
// JsonTest.Test3.
constexpr auto Test = Test3;

}  // namespace JsonTest

namespace JsonTest2 {

void Test() {
  const Json install = Sample("conversion-data");
  const Json properties{
      {"channel", NameOf(Util::GetIapProvider())},
      {"platform", "Desktop"},
      {"af_is_organic", install.value("af_status", "") != "Non-organic"},
      {"af_media_source", install.value("media_source", Json())},
      {"af_campaign", install.value("campaign", Json())},
      {"af_cost_cents_USD", install.value("cost_cents_USD", Json())},
      {"af_is_first_launch", install.value("is_first_launch", Json())},
      {"af_is_fb", install.value("is_fb", Json())},
      {"is_debug", AppConfig::IsDebug()},
  };
  Util::PrintJsonStr(Util::FilterOutNullValue(properties), "TAHelp UserSetOnce: ");
}

void Test2() {
  const Json response = Sample("search-response");
  // at() throws if either key is missing, where brackets on a constant object would be undefined.
  for (const Json& result : response.at("responseData").at("results")) {
    Log::Info("{}", FromJsonIgnoringCase<SearchResult>(result).Content);
  }
}

void Test3() {
  const auto result = FromJsonIgnoringCase<SearchResult>(Sample("search-result"));
  Log::Info("{}", result.Url);
  Util::PrintJsonStr(ToJson(result));
}

}  // namespace JsonTest2

namespace JsonTest3 {

// Sends a record with nested structs, vectors and a time through text and back. The first and last
// lines after the text should read (1, 5) and (3, 3) if the positions survive.
void Test() {
  const WordItemData cell{.OwnWords = {"COLD", "GOLD"}, .Pos = {3, 3}, .Word = "unknown", .NowWord = "NEW"};
  const std::string text = ToJson(AAA{.Pos = {1, 5}, .DateTime = DateTime::Now(), .WordItem = cell}).dump(2);
  Log::Info("{}", text);
  const auto copy = FromJson<AAA>(ParseJson(text));
  Log::Info("({}, {})", copy.Pos.x, copy.Pos.y);
  Log::Info("{}", copy.DateTime.ToIso());
  Log::Info("({}, {})", copy.WordItem.Pos.x, copy.WordItem.Pos.y);
}

}  // namespace JsonTest3

namespace JsonTest4 {

void Test() {
  // An error in reading or writing the sample is logged here and does not leave the tool.
  try {
    Util::PrintJsonStr(ToJson(FromJson<IAPData>(Sample("iap-data"))));
  } catch (const std::exception& error) {
    Log::Error("{}", error.what());
  }
}

}  // namespace JsonTest4
}  // namespace

Tools JsonExperiments() {
  return {
      DEV_TOOL(JsonTest::Test),  DEV_TOOL(JsonTest::Test0),  DEV_TOOL(JsonTest::Test1),
      DEV_TOOL(JsonTest::Test2), DEV_TOOL(JsonTest::Test3),  DEV_TOOL(JsonTest::Test4),
      DEV_TOOL(JsonTest2::Test), DEV_TOOL(JsonTest2::Test2), DEV_TOOL(JsonTest2::Test3),
      Vacant("JsonTest2.Test4"), DEV_TOOL(JsonTest3::Test),  DEV_TOOL(JsonTest4::Test),
  };
}

}  // namespace devtools
