/*
 * Runs the game in an SDL window. The constructor brings up video, window, presenter and sound;
 * Run then loops until a quit is requested. Each turn measures the time passed, handles SDL's
 * events, updates the sound, runs and presents a scene frame, and sleeps until the next is due.
 * Minimising pauses the scene: the loop then goes on without frames, and input is dropped until
 * the window is back.
 */
#include "engine/host/Window.h"

#include <chrono>
#include <csignal>
#include <thread>

#include "engine/audio/Audio.h"
#include "engine/base/Clock.h"
#include "engine/base/Error.h"
#include "engine/gfx/art/Artwork.h"
#include "engine/gfx/art/Surface.h"
#include "engine/gfx/render/Viewport.h"
#include "engine/host/Clipboard.h"
#include "engine/host/Host.h"
#include "engine/host/Presenter.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Input.h"
#include "engine/ui/ToolInput.h"

namespace engine {
namespace {

using Steady = std::chrono::steady_clock;

constexpr auto FrameTime = std::chrono::nanoseconds(std::chrono::seconds(1)) / Clock::FramesPerSecond;
constexpr int UsualHeight = 960;
constexpr PixelSize SmallestSize{180, 320};
constexpr PixelSize IconSize{64, 64};
// Room for the title bar and the desktop's panels.
constexpr int DesktopMargin = 64;

void StartVideo() {
  // Leaves SIGINT and SIGTERM to the handlers that the constructor sets. The hints come before
  // SDL_Init, which reads this one.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // The click that brings the window to the front also reaches the game.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) throw Error("cannot open a window: {}", SDL_GetError());
  // With no display SDL falls back on a window that nobody can see.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  // Whoever names a driver by the hint, or by its environment variable, may still have an
  // invisible one.
  if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
    throw Error("cannot open a window: there is no display");
  }
}

int FirstHeight() {
  SDL_Rect desktop;
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return UsualHeight;
  const int room = desktop.h - DesktopMargin;
  // A desktop 1080 high leaves 1016, so the window gets 960. One of 2160 leaves 2096 and gets
  // three quarters, 1572. One of 768 leaves 704, all of which is used.
  return std::clamp(room, SmallestSize.y, std::max(UsualHeight, room * 3 / 4));
}

SDL_Window* OpenWindow(const std::string& title) {
  StartVideo();
  const int height = FirstHeight();
  const auto width = static_cast<int>(std::lround(height * CanvasSize.x / CanvasSize.y));
  SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                        height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) throw Error("cannot open a window: {}", SDL_GetError());
  return window;
}

// Runs after the presenter is gone, as members are destroyed in reverse order and presenter_ is
// declared after window_.
void CloseWindow(SDL_Window* window) {
  SDL_DestroyWindow(window);
  SDL_Quit();
}

void HandleKey(const SDL_Keysym& key) {
  // Pasting replaces the key press, which is not passed on.
  if (key.sym == SDLK_v && (key.mod & KMOD_CTRL)) return Input::FeedText(Clipboard::GetText());
  Input::FeedKey(SDL_GetKeyName(key.sym == SDLK_KP_ENTER ? SDLK_RETURN : key.sym));
}

}  // namespace

Window::Window(const std::string& title, std::string_view icon)
    : window_(OpenWindow(title), CloseWindow), presenter_(Presenter::For(window_.get())) {
  SDL_SetWindowMinimumSize(window_.get(), SmallestSize.x, SmallestSize.y);
  const Bitmap picture = Sprite::Load(icon).GetArtwork()->Rasterise(IconSize);
  SDL_SetWindowIcon(window_.get(), AsSurface(picture, SDL_PIXELFORMAT_ARGB8888).get());
  // The handler only raises an atomic flag; the loop in Run sees it on its next turn.
  for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { Host::RequestQuit(); });
  Audio::OpenDevice();
}

// The body runs before the members go, so the sound closes before SDL_Quit.
Window::~Window() { Audio::CloseDevice(); }

void Window::Run() {
  Scene& scene = Scene::Instance();
  Steady::time_point last = Steady::now(), due = last;
  while (!Host::IsQuitRequested()) {
    const Steady::time_point now = Steady::now();
    // The exchange makes this moment the start of the next measure, so no time is lost between
    // turns.
    const double seconds = std::chrono::duration<double>(now - std::exchange(last, now)).count();
    const bool wasPaused = scene.IsPaused();
    // Before the events, so that whoever hears of the return sees all the time that has passed.
    if (wasPaused) Clock::Skip(seconds);
    HandleEvents();
    Audio::Update();
    // Both states count. On the turn that ends a pause, the time has already gone to Clock::Skip,
    // and a frame would count it twice.
    if (!wasPaused && !scene.IsPaused()) {
      scene.RunFrame(seconds);
      Guarded([this] { presenter_->Present(std::exchange(isContentLost_, false)); });
    }
    // A late turn is not made up for: with a step of 16 ms, a due time of 100 and the clock at
    // 150, the next is due at 150, not 116.
    due = std::max(due + FrameTime, Steady::now());
    std::this_thread::sleep_until(due);
  }
  scene.Quit();
}

// Window events are handled even while paused, or the window could never be restored. The pause is
// checked for each event, so one that minimises the window also silences the input queued behind
// it.
void Window::HandleEvents() {
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_QUIT) {
      Host::RequestQuit();
    } else if (event.type == SDL_WINDOWEVENT) {
      HandleWindowEvent(event.window.event);
    } else if (!Scene::Instance().IsPaused()) {
      HandleInput(event);
    }
  }
}

void Window::HandleInput(const SDL_Event& event) const {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_RIGHT) Input::FeedKey(Input::RightMouse);
      if (event.button.button == SDL_BUTTON_LEFT)
        Input::FeedPointerDown(ToCanvas(event.button.x, event.button.y));
      return;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT)
        Input::FeedPointerUp(ToCanvas(event.button.x, event.button.y));
      return;
    case SDL_MOUSEMOTION: return Input::FeedPointerMove(ToCanvas(event.motion.x, event.motion.y));
    case SDL_MOUSEWHEEL:
      return Input::FeedWheel(ToCanvas(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
    case SDL_KEYDOWN: return HandleKey(event.key.keysym);
    case SDL_KEYUP: return Input::FeedKeyUp(SDL_GetKeyName(event.key.keysym.sym));
    case SDL_FINGERDOWN: return Input::FeedFingerDown(SDL_GetNumTouchFingers(event.tfinger.touchId));
    case SDL_TEXTINPUT: return Input::FeedText(event.text.text);
    default: return;
  }
}

void Window::HandleWindowEvent(int what) {
  switch (what) {
    case SDL_WINDOWEVENT_MINIMIZED: return SetMinimised(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: return SetMinimised(false);
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
      return Scene::Instance().SetFocused(what == SDL_WINDOWEVENT_FOCUS_GAINED);
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED: isContentLost_ = true; return;
    default: return;
  }
}

void Window::SetMinimised(bool minimised) {
  // Comes before the pause, during which the release of a held pointer would be dropped.
  if (minimised) Input::FeedPointerCancel();
  isContentLost_ = true;
  Audio::SetSuspended(minimised);
  Scene::Instance().SetPaused(minimised);
}

// Events come in the window's own units, whatever the density of its pixels.
Vec2 Window::ToCanvas(int x, int y) const {
  PixelSize size(0);
  SDL_GetWindowSize(window_.get(), &size.x, &size.y);
  // The half aims at the middle of the pixel instead of its corner.
  return Viewport(size).ToCanvas(Vec2(x, y) + 0.5f);
}

}  // namespace engine
