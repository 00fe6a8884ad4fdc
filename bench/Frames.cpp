/*
 * Times the frames of solving the board with the most letters and of scrolling the race list, and
 * apart from them the frames in which a tap lands. The scenarios play in child processes, which
 * hand their samples back as JSON; the parent takes percentiles and sets them against goals and
 * floors. Solve sorts the frames through the session's hook, by comparing the board before and
 * after each one.
 */
#include "bench/Measuring.h"
#include "bench/Report.h"
#include "bench/Session.h"
#include "engine/net/Http.h"
#include "play/board/GameLogicCtrl.h"

namespace bench {
namespace {

// Milliseconds. The first two are held against the 99th percentile of a frame's logic and drawing,
// TapGoal against the 50th and the 90th of a tap.
constexpr double LogicGoal = 1, DrawingGoal = 16, TapGoal = 3;
constexpr int LevelsPlayed = 5;

// Counts the capital letters in each line and turns the index of the richest into a level,
// counting from 1: the line at index 41 is level 42. On a tie max_element keeps the first.
int BusiestLevel() {
  const auto maps =
      Strings::Split(Files::Read(Path(QUILLMERE_SOURCE_DIR) / "content/levels/Level.jsonl"), '\n');
  const auto letters = [](const std::string& map) { return std::ranges::count_if(map, ::isupper); };
  return static_cast<int>(std::ranges::max_element(maps, {}, letters) - maps.begin()) + 1;
}

struct BoardFrames {
  std::vector<FrameCost> all, betweenTaps, letters, words;
};

// Adds the frames of solving the board in play, sorted by what landed in them.
void Solve(Session& session, BoardFrames& frames) {
  const GameLogicCtrl& board = GameLogicCtrl::Get();
  const auto countEmpty = [&] {
    return std::ranges::count_if(board.WordItemCtrlList, [](const auto& cell) { return cell->IsEmpty(); });
  };
  const auto countLocked = [&] {
    return std::ranges::count_if(board.WordItemCtrlList, [](const auto& cell) { return cell->Data->IsLock; });
  };
  // Both counts start from the board as it stands and are carried along, so a frame is judged by
  // what changed since the one before. If 12 cells were empty and now 11 are, a letter landed; if
  // the locked cells went from 4 to 9, a word did, and that wins when both are true. The lambda
  // refers to locals of this function, so it must leave the session before they go.
  session.onFrame = [&, empty = countEmpty(), solved = countLocked()](const FrameCost& cost) mutable {
    // exchange stores the new count and returns the old one, so this compares the frame before
    // with this one.
    const bool hasLetter = std::exchange(empty, countEmpty()) > countEmpty();
    const bool hasWord = std::exchange(solved, countLocked()) < countLocked();
    (hasWord ? frames.words : hasLetter ? frames.letters : frames.betweenTaps).push_back(cost);
    frames.all.push_back(cost);
  };
  session.Do("solve");
  session.onFrame = nullptr;
}

// The frame in which a letter lands has the goal of a tap.
Json Summary(const std::vector<FrameCost>& all, const std::vector<FrameCost>& betweenTaps) {
  const auto logic = [](const FrameCost& cost) { return cost.logic + cost.drawList; };
  return {{"logic", ColumnOf(betweenTaps, logic)},
          {"withTaps", ColumnOf(all, logic)},
          {"drawing", ColumnOf(all, &FrameCost::drawing)}};
}

Json SolveBusiestBoard() {
  Session session(Session::AdvancedPlayer(BusiestLevel()));
  session.Do("board");
  BoardFrames frames;
  Solve(session, frames);
  return Summary(frames.all, frames.betweenTaps);
}

Json ScrollRaceList() {
  Session session(Session::AdvancedPlayer(100));
  session.Do("board");
  session.Do("open MedalRaceUI");
  session.Do("until text \"YOU\"");
  session.Do("wait 1");
  // Drops the frames spent on opening the list, so that only the scrolling is counted.
  session.TakeFrames();
  // The distances add up to 0, so the drags undo each other. The start shifts by half the
  // distance: 700 starts at -610 and -700 at 90, which makes the drags of both directions span the
  // same stretch.
  for (const int distance : {700, 700, 700, -700, -700, -700, -700, -700, 700, 700}) {
    session.Do(fmt::format("drag at 0 {} 0 {} 0.5", -260 - distance / 2, distance));
    session.Do("wait 0.7");
  }
  const std::vector<FrameCost> frames = session.TakeFrames();
  // Nothing is tapped here, so both columns are equal and MeasureFrames leaves out its row with
  // the taps.
  return Summary(frames, frames);
}

Json TapLetters() {
  // In a data folder of its own, the driver waits for the disk as the game does.
  drive::Setup setup = Session::AdvancedPlayer(BusiestLevel());
  setup.game.dataDir = Files::MakeTemporaryFolder();
  BoardFrames frames;
  {
    Session session(setup);
    session.drawEvery = 0;
    // As in the game, a request runs beside the frames; the driver would wait for it within one.
    Http::CurrentPolicy().isLockstep = false;
    for (int i = 0; i < LevelsPlayed; ++i) {
      session.Do("board");
      Solve(session, frames);
      session.Do("until screen Settlement");
    }
  }
  // The block above has ended the session by now, whose game kept its data in this folder.
  std::filesystem::remove_all(setup.game.dataDir);
  const auto timesOf = [](const std::vector<FrameCost>& taps) {
    return Json{{"wall", ColumnOf(taps, &FrameCost::logicWall)},
                {"processor", ColumnOf(taps, &FrameCost::logic)}};
  };
  return {{"letter", timesOf(frames.letters)}, {"word", timesOf(frames.words)}};
}

// The floor for a tap: the median of 50 writes of 4,096 bytes over one file, with the durability
// that the caller names.
double BareWrite(Files::Durability durability) {
  constexpr int Writes = 50, RecordBytes = 4096;
  const Path folder = Files::MakeTemporaryFolder();
  std::vector<double> times;
  while (times.size() < Writes) {
    const double began = WallMilliseconds();
    Files::Write(folder / "record", std::string(RecordBytes, 'x'), durability);
    times.push_back(WallMilliseconds() - began);
  }
  std::filesystem::remove_all(folder);
  return Percentile(times, 50);
}

}  // namespace

void MeasureFrames(Report& report) {
  const FrameCost floor = FloorFrame();
  for (const auto& [name, play] :
       {std::pair("busiest board", &SolveBusiestBoard), {"race list", &ScrollRaceList}}) {
    const Json frames = InChildProcess(play);
    for (const int percent : {50, 99}) {
      // The median is printed without a goal, so only the 99th percentile can count as a miss.
      const auto goal = [&](double most) { return percent == 99 ? std::optional(most) : std::nullopt; };
      report.Add({fmt::format("{}: logic and draw list, p{}", name, percent),
                  Percentile(frames["logic"], percent), "ms", goal(LogicGoal), floor.logic + floor.drawList});
      report.Add({fmt::format("{}: software drawing, p{}", name, percent),
                  Percentile(frames["drawing"], percent), "ms", goal(DrawingGoal), floor.drawing});
    }
    if (frames["withTaps"] != frames["logic"]) {
      report.Add(
          {fmt::format("{}: logic with the taps, p99", name), Percentile(frames["withTaps"], 99), "ms"});
    }
  }
}

void MeasureTaps(Report& report) {
  const Json taps = InChildProcess(TapLetters);
  // A finished word counts towards goals, whose record is flushed.
  const std::tuple<const char*, const char*, Files::Durability> kinds[] = {
      {"letter", "tap on a letter", Files::Durability::Cached},
      {"word", "tap that finishes a word", Files::Durability::Flushed}};
  for (const auto& [key, name, durability] : kinds) {
    const double floor = BareWrite(durability);
    for (const int percent : {50, 90}) {
      report.Add({fmt::format("{}, p{}", name, percent), Percentile(taps[key]["wall"], percent), "ms",
                  TapGoal, floor});
    }
    // A figure far below the p90 by the wall clock means that the tap spent its time waiting, not
    // computing.
    report.Add({"  of that, on the processor, p90", Percentile(taps[key]["processor"], 90), "ms"});
  }
}

}  // namespace bench
