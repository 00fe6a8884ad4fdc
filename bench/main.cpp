#include "app/App.h"
#include "bench/Report.h"

namespace {

constexpr std::pair<std::string_view, void (*)(bench::Report&)> Groups[] = {
    {"launch", bench::MeasureLaunch},   {"frames", bench::MeasureFrames},
    {"taps", bench::MeasureTaps},       {"openings", bench::MeasureOpenings},
    {"still", bench::MeasureStillness}, {"memory", bench::MeasureMemory},
    {"driver", bench::MeasureDriver}};

}  // namespace

// The arguments name the groups to run; none runs them all. A missed goal fails the run, so a slip shows.
int main(int argc, char** argv) {
  const std::vector<std::string_view> chosen(argv + 1, argv + argc);
  for (const std::string_view name : chosen) {
    if (std::ranges::count(Groups, name, [](const auto& group) { return group.first; }) == 0) {
      return app::Fail("the groups are launch, frames, taps, openings, still, memory and driver");
    }
  }
  try {
    bench::Report report;
    for (const auto& [name, measure] : Groups) {
      if (chosen.empty() || std::ranges::count(chosen, name) > 0) measure(report);
    }
    fmt::print("\nGoals missed: {}\n", report.Misses());
    return report.Misses() > 0 ? 1 : 0;
  } catch (const std::exception& error) {
    return app::Fail(error.what());
  }
}
