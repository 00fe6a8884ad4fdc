#pragma once

#include <memory>
#include <string>

#include "engine/base/Math.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

class Presenter;

// The host that a player sees: runs the scene in real time, in a window with sound.
class Window {
 public:
  // Throws when there is no display. `icon` is a sprite's name.
  Window(const std::string& title, std::string_view icon);
  Window(const Window&) = delete;
  ~Window();

  // Until the window is closed, the process is told to end, or Host::RequestQuit is called.
  void Run();

 private:
  void HandleEvents();
  void HandleInput(const SDL_Event& event) const;
  void HandleWindowEvent(int what);
  void SetMinimised(bool minimised);
  Vec2 ToCanvas(int x, int y) const;

  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
  std::unique_ptr<Presenter> presenter_;
  bool isContentLost_ = true;
};

}  // namespace engine
