/*
 * Measures the game at its start and at rest. WindowProgram runs a real window as a process that
 * lives as long as the object, and the bare window gives the floor for launch time, idle processor
 * use and peak memory. Rest instead plays without a window, in a child process, and counts the
 * frames that redraw or write to disk. SavedPlayer owns the data folder of the launched game and
 * must outlive it.
 */
#include <csignal>
#include <thread>

#include <unistd.h>

#include "bench/Measuring.h"
#include "bench/Report.h"
#include "bench/Session.h"

namespace bench {
namespace {

constexpr int Launches = 9;
constexpr int SettlingSeconds = 4, IdleSeconds = 10;
constexpr double LaunchRatioGoal = 2, IdlePercentGoal = 2, PeakGoal = 80;

// One of the programs of window/, from its start until it has said that it is ready.
class WindowProgram {
 public:
  WindowProgram(const std::string& name, const std::string& arguments) {
    const Path program = Files::InstallFolder() / "bin" / name;
    const double began = WallMilliseconds();
    // The shell prints its process id and exec keeps that id, so the number read is the program's
    // own and a signal reaches it directly. The time includes starting the shell, for the bare
    // window as for the game.
    output_ =
        popen(fmt::format("echo $$; exec '{}' {} 2>/dev/null", program.string(), arguments).c_str(), "r");
    char word[8];
    // Blocks until the program prints a word. If it ends before that, only the number is read and
    // this throws.
    if (std::fscanf(output_, "%d %7s", &process_, word) != 2) throw Error("{} did not start", name);
    launchMilliseconds = WallMilliseconds() - began;
  }
  WindowProgram(const WindowProgram&) = delete;
  ~WindowProgram() {
    // pclose waits for the process to end, so it has to be told to stop first.
    kill(process_, SIGTERM);
    pclose(output_);
  }

  double IdlePercent() const {
    std::this_thread::sleep_for(std::chrono::seconds(SettlingSeconds));
    const double before = ProcessorSeconds();
    std::this_thread::sleep_for(std::chrono::seconds(IdleSeconds));
    // With 0.2 s of processor time over 10 s this gives 2 %.
    return (ProcessorSeconds() - before) / IdleSeconds * 100;
  }
  double PeakMegabytes() const { return Megabytes("VmHWM", fmt::to_string(process_)); }

  double launchMilliseconds = 0;

 private:
  double ProcessorSeconds() const {
    clockid_t clock{};
    timespec time{};
    // This clock covers the whole process, with its threads, and not just one of them.
    clock_getcpuclockid(process_, &clock);
    clock_gettime(clock, &time);
    return time.tv_sec + time.tv_nsec / 1e9;
  }

  FILE* output_ = nullptr;
  pid_t process_ = 0;
};

// A returning player's data folder, on today's real date.
class SavedPlayer {
 public:
  SavedPlayer() {
    InChildProcess([this] {
      // The temporary session ends at once. What remains is the data in folder_, which reaches the
      // parent because it lies on disk.
      Session({.now = DateTime::UtcNow().ToIso(), .players = {"regular"}, .game = {.dataDir = folder_}});
      return Json();
    });
  }
  ~SavedPlayer() { std::filesystem::remove_all(folder_); }

  WindowProgram Launch() const {
    return {"bench-game-window", fmt::format("--data-dir '{}' --set Ntp.Host=", folder_.string())};
  }

 private:
  Path folder_ = Files::MakeTemporaryFolder();
};

WindowProgram LaunchBareWindow() { return {"bench-bare-window", ""}; }

// Two of these maps differ when a file was added, removed or written in between.
std::map<Path, std::filesystem::file_time_type> DataFolderState() {
  std::map<Path, std::filesystem::file_time_type> state;
  for (const auto& file : std::filesystem::recursive_directory_iterator(Files::DataFolder())) {
    state[file] = file.last_write_time();
  }
  return state;
}

Json Rest(const std::string& command) {
  Session session({.players = {"regular"}});
  session.Do(command);
  session.Do(fmt::format("wait {}", SettlingSeconds));
  session.TakeFrames();
  int writes = 0;
  session.onFrame = [&, state = DataFolderState()](const FrameCost&) mutable {
    // Compares the folder with its state after the frame before, so several files written in one
    // frame count once. The walk through the folder runs after the frame was timed and adds
    // nothing to its cost.
    writes += std::exchange(state, DataFolderState()) != DataFolderState();
  };
  session.Do(fmt::format("wait {}", IdleSeconds));
  const std::vector<FrameCost> frames = session.TakeFrames();
  double busy = 0;
  for (const FrameCost& frame : frames) busy += frame.logic + frame.drawing;
  return {{"writes", writes},
          {"redraws", std::ranges::count_if(frames, &FrameCost::hasRedrawn)},
          {"percent", busy / 1000 / IdleSeconds * 100}};
}

}  // namespace

void MeasureLaunch(Report& report) {
  const SavedPlayer player;
  std::vector<double> bare, game;
  for (int i = 0; i < Launches; ++i) {
    // Each window closes at the end of its statement, so one runs at a time. Taking turns spreads
    // a slow spell of the machine over both.
    bare.push_back(LaunchBareWindow().launchMilliseconds);
    game.push_back(player.Launch().launchMilliseconds);
  }
  const double floor = Percentile(bare, 50);
  // The goal follows the machine: if the bare window takes 150 ms, the game may take 300.
  report.Add({"launch to a home screen that takes input", Percentile(game, 50), "ms", LaunchRatioGoal * floor,
              floor});
}

void MeasureStillness(Report& report) {
  const std::pair<std::string, std::string> screens[] = {
      {"home", "wait 0"}, {"board", "board"}, {"level list", "open ChooseCopyUI"}};
  for (const auto& [name, command] : screens) {
    const Json rest = InChildProcess([&] { return Rest(command); });
    // Only the level list is truly still: the others have things that pulse or glint.
    const auto redrawGoal = name == "level list" ? std::optional(0.0) : std::nullopt;
    report.Add({name + " at rest: frames redrawn of 300", rest["redraws"], "", redrawGoal});
    report.Add({name + " at rest: frames that wrote to disk", rest["writes"], "", 0});
    report.Add({name + " at rest: share of a core", rest["percent"], "%", IdlePercentGoal});
  }

  const SavedPlayer player;
  // Declared after player, so both windows have closed before its folder is removed.
  const WindowProgram bare = LaunchBareWindow(), game = player.Launch();
  report.Add(
      {"home in a window: share of a core", game.IdlePercent(), "%", IdlePercentGoal, bare.IdlePercent()});
  report.Add({"home in a window: peak memory", game.PeakMegabytes(), "MB", PeakGoal, bare.PeakMegabytes()});
}

}  // namespace bench
