/*
 * Runs the game through the driver and times each frame by a hook around it. The costs pile up in
 * the session until TakeFrames empties it, and onFrame sees each as it comes. The same machinery
 * measures the floor frame, a plain scene whose cost stands beside that of real screens.
 */
#include "bench/Session.h"

#include "bench/Measuring.h"
#include "drive/Player.h"
#include "engine/gfx/DrawOrder.h"

namespace bench {
namespace {

constexpr PixelSize WindowSize{540, 960};

Json MeasureFloorFrame() {
  constexpr int Sprites = 200, Frames = 100;
  Session session({});
  const auto add = [](const char* sprite) {
    const Ref<Node> node = Node::Create(sprite);
    node->Add<Image>()->SetSprite(sprite);
    return node;
  };
  add("common/lake")->Stretch();
  for (int i = 0; i < Sprites; ++i) {
    const Ref<Node> coin = add("common/coin");
    // Twenty rows of ten: coin 37 sits at x = 7 * 100 - 450 = 250 and y = 3 * 90 - 860 = -590, and
    // glides to x = -250. The extra second keeps the coins moving through the last measured frame.
    coin->SetLocalPosition({i % 10 * 100 - 450, i / 10 * 90 - 860});
    Tweens::LocalMoveX(coin, -coin->LocalPosition().x, Frames / Clock::FramesPerSecond + 1)
        ->SetEase(Ease::Linear);
  }
  drive::Player::RunFrames(Frames);
  const std::vector<FrameCost> frames = session.TakeFrames();
  // FloorFrame reads these three by position, so their order must match there.
  return {Percentile(ColumnOf(frames, &FrameCost::logic), 50),
          Percentile(ColumnOf(frames, &FrameCost::drawList), 50),
          Percentile(ColumnOf(frames, &FrameCost::drawing), 50)};
}

}  // namespace

Session::Session(drive::Setup setup) : driver_(std::move(setup)) {
  // The hook is one shared slot that holds this object's address, so only one session may live at
  // a time and it must not move. It is set after the driver is built, which leaves the driver's
  // own start untimed.
  drive::Player::AroundFrame = [this](const Action& frame) { TimeFrame(frame); };
}

Session::~Session() { drive::Player::AroundFrame = nullptr; }

drive::Setup Session::AdvancedPlayer(int level) {
  const Json more{{"PlayerData", {{"Level", level}}},
                  {"WeekendActivityData", {{"Score", 30}, {"GetRewardIndex", 0}}}};
  return {.now = "2027-01-09T12:00:00",
          .players = {"racer", DumpJson(more)},
          .remote = {"BattlePassIsOpen2=true"},
          .game = {.assignments = {"SubscriptionName=membership"}}};
}

void Session::Do(const std::string& command) {
  const Json reply = driver_.Execute(command);
  // What the driver remembers is no part of the game's memory.
  driver_.Events().clear();
  if (reply["ok"] != true) throw Error("{}: {}", command, reply["error"].get<std::string>());
}

void Session::TimeFrame(const Action& frame) {
  FrameCost cost;
  double mark = ProcessorMilliseconds();
  const auto lap = [&] {
    const double now = ProcessorMilliseconds();
    // Moves the mark on, so each lap begins where the one before ended.
    return now - std::exchange(mark, now);
  };
  const double began = WallMilliseconds();
  frame();
  cost.logicWall = WallMilliseconds() - began;
  cost.logic = lap();
  // In a frame that is not drawn, both drawing costs stay 0 and hasRedrawn stays false.
  if (drawEvery > 0 && Clock::Frame() % drawEvery == 0) {
    DrawOrder::Draw(list_);
    cost.drawList = lap();
    cost.hasRedrawn = !picture_.Update(WindowSize).empty();
    cost.drawing = lap();
  }
  frames_.push_back(cost);
  if (onFrame) onFrame(cost);
}

std::vector<double> ColumnOf(const std::vector<FrameCost>& frames,
                             const std::function<double(const FrameCost&)>& cost) {
  std::vector<double> column;
  for (const FrameCost& frame : frames) column.push_back(cost(frame));
  return column;
}

FrameCost FloorFrame() {
  // Measured in the first call and kept, so later calls in this process cost nothing.
  static const Json floor = InChildProcess(MeasureFloorFrame);
  return {.logic = floor[0], .drawList = floor[1], .drawing = floor[2]};
}

}  // namespace bench
