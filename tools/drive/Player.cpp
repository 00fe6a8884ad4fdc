/*
 * Touches the game by feeding pointer events and running frames between them, so that each event
 * meets a frame of its own. Time passes through RunFrames, except that StayAway also moves the
 * clock without frames.
 */
#include "drive/Player.h"

#include "drive/Sight.h"

namespace drive::Player {
namespace {

int FramesIn(double seconds) {
  constexpr double RoundingError = 1e-6;
  // Rounds up to whole frames: 2.3 becomes 3, but 6.0000001, which is 6 with a rounding error,
  // stays 6.
  return static_cast<int>(std::ceil(seconds * Clock::FramesPerSecond - RoundingError));
}

}  // namespace

void RunFrames(int count) {
  const auto frame = [] { Scene::Instance().RunFrame(1.0 / Clock::FramesPerSecond); };
  while (count-- > 0) AroundFrame ? AroundFrame(frame) : frame();
}

void Wait(double seconds) { RunFrames(FramesIn(seconds)); }

bool WaitUntil(const std::function<bool()>& condition, double limitSeconds) {
  // The condition is tested before the first frame, so a limit of 0 still gives it one chance.
  for (int framesLeft = FramesIn(limitSeconds); !condition(); --framesLeft) {
    if (framesLeft <= 0) return false;
    RunFrames();
  }
  return true;
}

void TapAt(Vec2 point) {
  Input::FeedPointerDown(point);
  RunFrames();
  Input::FeedPointerUp(point);
  RunFrames();
}

void Tap(const NodeRef& node) {
  const std::optional<Vec2> point = Sight::TapPoint(node);
  if (!point) throw Error("{}", Sight::WhyUnreachable(node));
  TapAt(*point);
}

void Drag(Vec2 from, Vec2 to, double seconds) {
  Input::FeedPointerDown(from);
  RunFrames();
  // At least one move is made, and the share of the last is 1, so it lands on `to`.
  const int steps = std::max(FramesIn(seconds), 1);
  for (int step = 1; step <= steps; ++step) {
    Input::FeedPointerMove(Lerp(from, to, static_cast<float>(step) / steps));
    RunFrames();
  }
  Input::FeedPointerUp(to);
  RunFrames();
}

void StayAway(double seconds) {
  Scene& scene = Scene::Instance();
  scene.SetFocused(false);
  scene.SetPaused(true);
  Clock::Skip(seconds);
  scene.SetPaused(false);
  scene.SetFocused(true);
  RunFrames();
}

}  // namespace drive::Player
