#include "engine/base/Clock.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>

namespace engine::Clock {
namespace {

// After a stall the game slows down rather than jumping.
constexpr double LongestFrame = 1.0 / 3;
// Sums of thirtieths fall a hair short of the step that they should reach.
constexpr double Tolerance = 1e-9;

// A server thread reads the virtual wall clock.
std::atomic<double> real = 0;
std::atomic<bool> isVirtual = false;
std::atomic<int64_t> virtualLaunch = 0;

double game = 0;
double unscaledDelta = 0;
double delta = 0;
float timeScale = 1;
int64_t frame = 0;
int64_t fixedSteps = 0;
bool inFixedStep = false;

int64_t RealMilliseconds() { return std::llround(real * 1000); }

}  // namespace

double Real() { return real; }
double Game() { return inFixedStep ? fixedSteps * FixedStep : game; }
float Delta() { return inFixedStep ? FixedStep : delta; }
float UnscaledDelta() { return unscaledDelta; }
int64_t Frame() { return frame; }

float TimeScale() { return timeScale; }
void SetTimeScale(float scale) { timeScale = std::max(scale, 0.f); }

int64_t UtcMilliseconds() {
  using namespace std::chrono;
  if (isVirtual) return virtualLaunch + RealMilliseconds();
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void UseVirtualWallClock(int64_t utcMilliseconds) {
  virtualLaunch = utcMilliseconds - RealMilliseconds();
  isVirtual = true;
}

bool IsVirtual() { return isVirtual; }
void Skip(double seconds) { real += seconds; }

void BeginFrame(double realSeconds) {
  ++frame;
  real += realSeconds;
  unscaledDelta = std::min(realSeconds, LongestFrame);
  delta = unscaledDelta * timeScale;
  game += delta;
}

bool NextFixedStep() {
  inFixedStep = (fixedSteps + 1) * FixedStep <= game + Tolerance;
  if (inFixedStep) ++fixedSteps;
  return inFixedStep;
}

}  // namespace engine::Clock
