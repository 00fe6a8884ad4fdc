/*
 * Checks that a setting remembers which source gave it its value, so that an error can blame the
 * right one. The settings are shared state and the steps build on each other: Load sets the base,
 * then Merge replaces just the values that its file holds.
 */
#include "engine/SceneTest.h"
#include "engine/system/Settings.h"
#include "engine/system/ThrowAwayFolder.h"

namespace engine {
namespace {

TEST(Settings, AnErrorNamesThePlaceThatTheValueCameFrom) {
  const ThrowAwayFolder scratch;
  const Path& folder = scratch.Get();
  Files::Write(folder / "usual.json", R"({"Net": {"Port": 1, "Host": "a"}, "Debug": false})");
  Files::Write(folder / "own.json", R"({"Net": {"Port": 2}})");
  Files::Write(folder / "wrong.json", R"({"Debug": "yes"})");
  Settings::Load(folder / "usual.json");
  Settings::Merge(folder / "own.json");
  EXPECT_EQ(Settings::Get<int>("Net.Port"), 2);
  EXPECT_EQ(Settings::Text("Net.Host"), "a");

  // Host still comes from usual.json while Port was replaced by own.json, so the two wrong types
  // blame different files.
  const std::pair<Action, std::string> cases[] = {
      {[] { Settings::Get<int>("Net.Host"); }, "usual.json: Net.Host"},
      {[] { Settings::Text("Net.Port"); }, "own.json: Net.Port"},
      {[&] { Settings::Merge(folder / "wrong.json"); }, "wrong.json: Debug"},
      {[] { Settings::Assign("Net.Prot=3"); }, "the command line: Net.Prot"},
  };
  for (const auto& [step, blame] : cases) {
    EXPECT_THAT(step, testing::ThrowsMessage<Error>(testing::HasSubstr(blame)));
  }
}

}  // namespace
}  // namespace engine
