// Runs the developers' tools, harnesses and experiments by name; README.md says how.

#include <CLI/CLI.hpp>

#include "app/App.h"
#include "core/GameStart.h"
#include "core/GameTimeUpdate.h"
#include "data/save/StorageHelp.h"
#include "devtools/Tool.h"
#include "drive/Driver.h"
#include "drive/Player.h"
#include "engine/host/Window.h"
#include "engine/system/ThrowAwayFolder.h"

using devtools::Tool;
using devtools::Tools;

namespace {

// Keeps the order and the repeats of the names given, and throws for an unknown name or for none
// at all.
Tools Find(const std::vector<std::string>& names) {
  const Tools all = devtools::Catalogue();
  Tools found;
  for (const std::string& name : names) {
    const auto tool = std::ranges::find(all, name, &Tool::name);
    if (tool == all.end()) throw Error("there is no tool \"{}\"; --list shows them", name);
    found.push_back(*tool);
  }
  if (found.empty()) throw Error("expected a tool's name; --list shows them");
  return found;
}

bool HasKind(const Tools& tools, Tool::Kind kind) { return std::ranges::count(tools, kind, &Tool::kind) > 0; }

// Callers detach this coroutine, so it takes the tools by value: the copy lives in its frame
// across the wait for the game.
Task<> Launch(Tools tools) {
  // Under the default key the game could not read what a tool saves, and would start the player afresh.
  StorageHelp::SetStorageKey(AppConfig::Keys::Storage());
  // One InGame tool is enough to start the whole game, and the other tools then wait for it too.
  if (HasKind(tools, Tool::Kind::InGame)) {
    app::StartGame();
    co_await WaitUntil(GameStart::HasFinished);
  } else {
    Node::Create("Time")->Add<GameTimeUpdate>();
  }
  for (const Tool& tool : tools) Guarded(tool.run);
}

void RunHeadless(const app::Options& options, const Tools& tools, double seconds) {
  const drive::Driver driver({.game = options});
  Launch(tools).Detach();
  // The run lasts this long in game time, whether or not the tools have finished.
  drive::Player::Wait(seconds);
  Scene::Instance().Quit();
}

void RunInWindow(app::Options options, const Tools& tools) {
  // Declared before the window, so the window is destroyed first and the folder still exists while
  // it closes. It is filled only when no data folder was given.
  std::optional<ThrowAwayFolder> ownFolder;
  if (options.dataDir.empty()) options.dataDir = ownFolder.emplace().Get();
  app::Configure(options);
  Window window("Quillmere tools", "app/icon");
  Launch(tools).Detach();
  window.Run();
}

}  // namespace

int main(int argc, char** argv) {
  app::Options options;
  std::vector<std::string> names;
  bool lists = false, isHeadless = false;
  double seconds = 10;
  const auto exitCode = options.Parse(argc, argv, "Runs Quillmere's developer tools", [&](CLI::App& parser) {
    parser.add_option("tools", names, "Such as RandomTest.Test; several run in that order");
    parser.add_flag("--list", lists, "Prints every tool's name");
    parser.add_flag("--headless", isHeadless, "Opens no window, even for a tool that shows something");
    parser.add_option("--seconds", seconds, "The game time that a run with no window lasts")
        ->capture_default_str();
  });
  if (exitCode) return *exitCode;
  // Comes before Find, which would throw when no tool is named.
  if (lists) {
    for (const Tool& tool : devtools::Catalogue()) fmt::print("{}\n", tool.name);
    return EXIT_SUCCESS;
  }

  try {
    const Tools tools = Find(names);
    options.assignments.emplace_back("Desktop.Log=true");
    // A single Scene or InGame tool gives the whole run a window, unless --headless is set.
    const bool showsSomething = HasKind(tools, Tool::Kind::Scene) || HasKind(tools, Tool::Kind::InGame);
    if (showsSomething && !isHeadless) {
      RunInWindow(options, tools);
    } else {
      RunHeadless(options, tools, seconds);
    }
  } catch (const std::exception& error) {
    return app::Fail(error.what());
  }
  // Launch is detached and hands no result to main, so the count of faults decides the exit code.
  return Faults::Count() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
