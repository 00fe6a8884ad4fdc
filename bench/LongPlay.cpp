/*
 * Plays 1,000 levels in one process and reports either its memory or its speed. Both measurements
 * share PlayThrough and differ in how often it draws: the memory run draws every 20th frame, the
 * driver run none.
 */
#include "bench/Measuring.h"
#include "bench/Report.h"
#include "bench/Session.h"

namespace bench {
namespace {

constexpr int Levels = 1000, EarlyLevel = 100;
constexpr double PeakGoal = 80, GrowthGoal = 10, DriverGoal = 180;
// Often enough to fill the cache of pictures as play would.
constexpr int FramesPerDrawing = 20;

Json PlayThrough(int drawEvery) {
  const double began = WallMilliseconds();
  Session session({});
  session.drawEvery = drawEvery;
  double early = 0;
  for (int level = 1; level <= Levels; ++level) {
    session.Do("play 1");
    // The session keeps the cost of each frame until it is taken, and that pile would count as
    // growth.
    session.TakeFrames();
    if (level == EarlyLevel) early = Megabytes("VmRSS");
  }
  // No start is subtracted from the processor time, because that clock begins at 0 in a forked
  // child.
  return {{"seconds", (WallMilliseconds() - began) / 1000},
          {"processor", ProcessorMilliseconds() / 1000},
          {"early", early},
          {"late", Megabytes("VmRSS")},
          {"peak", Megabytes("VmHWM")}};
}

}  // namespace

void MeasureMemory(Report& report) {
  const Json run = InChildProcess([] { return PlayThrough(FramesPerDrawing); });
  const double early = run["early"], late = run["late"];
  report.Add({"memory at level 100, the server's included", early, "MB"});
  // From 50 MB to 54 MB is (54 / 50 - 1) * 100 = 8 %, within the goal of 10.
  report.Add({"growth by level 1,000", (late / early - 1) * 100, "%", GrowthGoal});
  report.Add({"peak over 1,000 levels", run["peak"], "MB", PeakGoal});
}

void MeasureDriver(Report& report) {
  const Json run = InChildProcess([] { return PlayThrough(0); });
  report.Add({"the driver: 1,000 levels", run["seconds"], "s", DriverGoal});
  report.Add({"the driver: of that, on the processor", run["processor"], "s"});
}

}  // namespace bench
