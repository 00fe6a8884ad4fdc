#include "app/App.h"

#include <cstdlib>

#include <malloc.h>

#include "core/GameStart.h"
#include "devtools/DebugTools.h"
#include "engine/base/Error.h"
#include "engine/host/Window.h"
#include "engine/scene/Scene.h"
#include "engine/system/Settings.h"
#include "platform/desktop/Desktop.h"

namespace app {

using namespace engine;

void Configure(const Options& options) {
  // Left to tune itself, the allocator moves large bitmaps into the heap, which then grows in long play.
  constexpr int LargeBlockBytes = 128 << 10;
  mallopt(M_MMAP_THRESHOLD, LargeBlockBytes);

  Settings::Load(Files::InstallFolder() / "config/settings.json");
  if (!options.configFile.empty()) Settings::Merge(options.configFile);
  for (const std::string& assignment : options.assignments) Settings::Assign(assignment);
  if (!options.edition.empty()) Settings::Set("Edition", options.edition);
  if (options.debug) Settings::Set("Debug", "true");
  AppConfig::debugMode = Settings::Get<bool>("Debug");
  AppConfig::Validate();
  platform::desktop::InstallAll();
  Files::UseDataFolder(options.dataDir.empty() ? Files::DefaultDataFolder("quillmere")
                                               : Path(options.dataDir));
}

void StartGame() {
  Scene::Instance().Load([] {
    GameStart::BuildScene();
    if (AppConfig::IsDebug()) Node::Create("DebugTools")->Add<devtools::DebugTools>();
  });
}

int PlayInWindow(int argc, const char* const* argv) {
  Options options;
  if (const auto exitCode = options.Parse(argc, argv, "Quillmere, a word game")) return *exitCode;
  try {
    Configure(options);
    Window window("Quillmere", "app/icon");
    StartGame();
    window.Run();
  } catch (const std::exception& error) {
    return Fail(error.what());
  }
  return EXIT_SUCCESS;
}

int Fail(std::string_view reason) {
  fmt::print(stderr, "quillmere: {}\n", reason);
  return EXIT_FAILURE;
}

}  // namespace app
