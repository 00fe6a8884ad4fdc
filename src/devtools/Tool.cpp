/*
 * Gathers the tools of every group into one list sorted by name, and defines the group for
 * designers, whose card tools first load the game tables.
 */
#include "devtools/Tool.h"

#include "data/tables/GameTable.h"
#include "devtools/CardRandomTools.h"
#include "devtools/TestLuckSpan.h"

namespace devtools {
namespace {

// The card tools read the tables, so the load is awaited before the call. The tool is held by
// value, since the task outlives the caller's argument.
Task<> WithTables(Action tool) {
  co_await GameTable::Init(AssetType::GAME_TABLE);
  tool();
}

Tools DesignTools() {
  return {
      {"CardRandomTools.CreateCardGetList23",
       [] { WithTables(CardRandomTools::CreateCardGetList23).Detach(); }},
      {"CardRandomTools.CreateCardGetList2",
       [] { WithTables(CardRandomTools::CreateCardGetList2).Detach(); }},
      Placed<TestLuckSpan>(Tool::Kind::InGame),
      DEV_TOOL(TestLuckSpan::test),
  };
}

}  // namespace

Tools Catalogue() {
  Tools all;
  for (const auto group :
       {DesignTools, DataHarnesses, ServerHarnesses, TimeHarnesses, ServiceHarnesses, SceneHarnesses,
        AsyncExperiments, SocketExperiments, LanguageExperiments, JsonExperiments, ReflectionExperiments}) {
    std::ranges::move(group(), std::back_inserter(all));
  }
  // Sorted by name alone, so the order of the groups above does not matter.
  std::ranges::sort(all, {}, &Tool::name);
  return all;
}

}  // namespace devtools
