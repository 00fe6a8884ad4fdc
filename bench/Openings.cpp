/*
 * Finds the slowest frame while a screen opens. One child process lists the names of the game's
 * modules, then each name is opened in a child of its own; the parent sorts the times and reports
 * the worst. A name that fails to open alone becomes a note and does not stop the run.
 */
#include "bench/Measuring.h"
#include "bench/Report.h"
#include "bench/Session.h"
#include "drive/Game.h"
#include "ui/ScreenModule.h"

namespace bench {
namespace {

constexpr double OneFrame = 33;
constexpr size_t SlowestListed = 6;

double SlowestOf(const std::vector<FrameCost>& frames) {
  // drawList is left out because drawing already includes the making of a draw list.
  return std::ranges::max(ColumnOf(frames, [](const FrameCost& cost) { return cost.logic + cost.drawing; }));
}

void GoHome(Session& session) {
  session.Do("wait 2");
  session.Do("open MainUI 1");
  session.Do("wait 2");
  session.TakeFrames();
}

Json ScreenNames() {
  Session session({});
  session.Do("wait 0");
  Json names = Json::array();
  for (const std::unique_ptr<IModule>& owner : ModuleMaster::Instance().Modules()) {
    const IModule& module = *owner;
    names.push_back(TypeName(typeid(module)));
  }
  return names;
}

// Pictures are made as they fade in, so the slowest frame may be any of the first second's.
Json Open(const std::string& screen) {
  Session session(Session::AdvancedPlayer(100));
  GoHome(session);
  // These two are reached by playing, through the driver's commands; the others are opened by
  // name.
  if (screen == "GameLogicCtrl" || screen == "SettlementModule") {
    session.Do("board");
    if (screen == "GameLogicCtrl") return SlowestOf(session.TakeFrames());
    session.Do("solve");
    session.TakeFrames();
    session.Do("until screen Settlement");
    session.Do("wait 1");
    return SlowestOf(session.TakeFrames());
  }
  const double began = ProcessorMilliseconds();
  drive::Game::OpenScreen(screen, 0);
  const double opening = ProcessorMilliseconds() - began;
  session.Do("wait 1");
  std::vector<FrameCost> frames = session.TakeFrames();
  // OpenScreen ran outside the timed frames, so its cost is charged to the first of them.
  frames.front().logic += opening;
  return SlowestOf(frames);
}

}  // namespace

void MeasureOpenings(Report& report) {
  std::vector<std::pair<double, std::string>> times;
  for (const std::string screen : InChildProcess(ScreenNames)) {
    try {
      times.emplace_back(InChildProcess([&] { return Open(screen); }), screen);
    } catch (const Error& error) {
      report.Note(fmt::format("{} does not open by itself: {}", screen, error.what()));
    }
  }
  std::ranges::sort(times, std::greater());
  report.Note(fmt::format("{} screens, each in a new process; the slowest:", times.size()));
  const double floor = FloorFrame().drawing;
  // The times fall, so the loop may stop at the first that meets neither condition. With 8 screens
  // over 33 ms it lists all 8, with 2 the slowest 6, so no miss goes uncounted.
  for (size_t i = 0; i < times.size() && (i < SlowestListed || times[i].first > OneFrame); ++i) {
    report.Add({"opening " + times[i].second, times[i].first, "ms", OneFrame, floor});
  }
}

}  // namespace bench
