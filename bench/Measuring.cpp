/*
 * Reads clocks, percentiles and memory figures, and runs a measurement in a forked child. The
 * child's result or error travels through a JSON file in a temporary folder, and the parent throws
 * an error again as its own.
 */
#include "bench/Measuring.h"

#include <fstream>

#include <sys/wait.h>
#include <unistd.h>

namespace bench {
namespace {

double MillisecondsOn(clockid_t clock) {
  timespec time{};
  clock_gettime(clock, &time);
  return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
}

Json Outcome(const std::function<Json()>& measure) {
  try {
    Json result = measure();
    // A fault recorded along the way spoils the result, even though measure returned.
    if (Faults::Count() > 0) throw Error("{}", Faults::Last());
    return {{"result", std::move(result)}};
  } catch (const std::exception& error) {
    return {{"error", error.what()}};
  }
}

}  // namespace

double WallMilliseconds() { return MillisecondsOn(CLOCK_MONOTONIC); }
double ProcessorMilliseconds() { return MillisecondsOn(CLOCK_THREAD_CPUTIME_ID); }

double Percentile(std::vector<double> samples, double percent) {
  if (samples.empty()) throw Error("nothing was measured");
  std::ranges::sort(samples);
  // Picks the nearest sample without interpolating: of 9 samples, p50 is index 0.5 * 8 = 4, the
  // fifth.
  return samples[std::lround(percent / 100 * (samples.size() - 1))];
}

double Megabytes(std::string_view field, std::string_view process) {
  std::ifstream status(fmt::format("/proc/{}/status", process));
  for (std::string line; std::getline(status, line);) {
    // The system counts in kilobytes, so "VmHWM: 81920 kB" gives 80.
    if (line.starts_with(field)) return Strings::Parse<double>(Strings::Words(line).at(1)).value() / 1024;
  }
  throw Error("the system does not tell {}", field);
}

Json InChildProcess(const std::function<Json()>& measure) {
  const Path folder = Files::MakeTemporaryFolder(), file = folder / "outcome.json";
  // fork copies text that is still buffered, which could then be printed twice.
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    Files::Write(file, DumpJson(Outcome(measure)), Files::Durability::Cached);
    // Skips the exit handlers and the destructors of statics that the child inherited from the
    // parent.
    _exit(EXIT_SUCCESS);
  }
  waitpid(child, nullptr, 0);
  // A child that crashed before writing leaves no file, which becomes an error here.
  const Json outcome =
      Files::Exists(file) ? ParseJson(Files::Read(file)) : Json{{"error", "the process died"}};
  std::filesystem::remove_all(folder);
  if (outcome.contains("error")) throw Error("{}", outcome["error"].get<std::string>());
  return outcome["result"];
}

}  // namespace bench
