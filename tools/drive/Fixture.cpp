/*
 * Builds a player's records by laying sources over one another in order, each on top of what it
 * extends.
 */
#include "drive/Fixture.h"

namespace drive::Fixture {
namespace {

constexpr int DeepestChain = 16;

Json Read(const std::string& source) {
  if (Strings::Trim(source).starts_with('{')) return ParseJson(source);
  const Path file =
      source.ends_with(".json") ? Path(source) : Files::InstallFolder() / "players" / (source + ".json");
  const std::string text = Files::Read(file);
  try {
    Json records = ParseJson(text);
    json::ExpectObject(records);
    return records;
  } catch (const Error& error) {
    throw Error("{}: {}", file.string(), error.what());
  }
}

void LayOver(Json& records, const std::string& source, int depth) {
  // Depth starts at 0, so a chain of 17 fixtures passes and an 18th throws.
  if (depth > DeepestChain) throw Error("the fixture \"{}\" extends itself", source);
  Json own = Read(source);
  // The base goes in first, so own members win: {"y": 3} over {"x": 1, "y": 2} leaves x at 1 and y
  // at 3.
  if (const Json* base = json::Member(own, "extends"))
    LayOver(records, FromJson<std::string>(*base), depth + 1);
  own.erase("extends");
  records.update(own, true);
}

}  // namespace

Json Load(const std::vector<std::string>& sources) {
  Json records = Json::object();
  for (const std::string& source : sources) LayOver(records, source, 0);
  // Replaced in the dumped text, so also inside longer strings, with one time throughout.
  return ParseJson(Strings::Replace(DumpJson(records), "$now", DateTime::Now().ToIso()));
}

}  // namespace drive::Fixture
