// The game as it ships, which says when its home screen takes input.

#include "app/App.h"
#include "engine/host/Window.h"
#include "play/home/MainUIModule.h"

namespace {

Task<> AnnounceHome() {
  co_await NextFrame();
  co_await WaitUntil([] { return GetModule<MainUIModule>()->CanCtrl; });
  // That frame has been shown, and the next is the first that could bring a tap.
  co_await NextFrame();
  std::puts("ready");
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  app::Options options;
  if (const auto exitCode = options.Parse(argc, argv, "The game, timed")) return *exitCode;
  app::Configure(options);
  Window window("Quillmere", "app/icon");
  app::StartGame();
  AnnounceHome().Detach();
  window.Run();
}
