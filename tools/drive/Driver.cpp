/*
 * Runs the game from lines of text and answers with JSON replies. The constructor fixes the time
 * zone, clock, seed and network policy before it configures the game and starts the server, then
 * loads the fixtures or, after a relaunch, replays the lasting commands. Execute turns exceptions
 * and faults into an error in the reply, while Run finds and calls the command, starting the game
 * first if its kind needs it. HandOver gathers what the next process builds its Driver from.
 */
#include "drive/Driver.h"

#include <cstdlib>
#include <ctime>

#include "app/App.h"
#include "drive/Fixture.h"
#include "drive/Game.h"
#include "drive/Player.h"
#include "engine/net/Http.h"
#include "track/TrackEvent.h"

namespace drive {
namespace {

constexpr double LongestStartUp = 60;
constexpr size_t MostEventsKept = 10'000;

void FixTimeZone() {
  // A TZ already in the environment stands.
  setenv("TZ", "UTC", /*overwrite=*/0);
  tzset();
}

int64_t ParseLocalTime(const std::string& text) {
  const std::optional<DateTime> time = DateTime::ParseIso(text);
  if (!time) throw Error("expected a time such as 2027-01-04T10:00:00, but found \"{}\"", text);
  return time->ToUtc().ToUnixMilliseconds();
}

void FenceNetwork() {
  Http::Policy& policy = Http::CurrentPolicy();
  policy.isLoopbackOnly = true;
  policy.isLockstep = true;
}

// Compares names alone, so a given assignment matches whatever its value.
bool PointsAtServer(const server::GameServer& server, const std::string& assignment) {
  return std::ranges::any_of(server.GameSettings(), [&](const std::string& setting) {
    return Strings::SplitAssignment(setting).first == Strings::SplitAssignment(assignment).first;
  });
}

}  // namespace

Driver::Driver(Setup setup, const std::optional<Handover>& handover)
    : setup_(std::move(setup)),

      launches_(handover ? handover->launches : 0),
      dice_(setup_.seed + launches_) {
  FixTimeZone();
  Clock::UseVirtualWallClock(handover ? handover->utcMilliseconds : ParseLocalTime(setup_.now));
  // With seed 7 the first process draws from 7 and the first relaunch from 8, so chance differs
  // between launches yet repeats from run to run.
  Random::Seed(setup_.seed + launches_);
  FenceNetwork();
  TrackEvent::Triggered().AddListener(this, &Driver::Remember);
  if (!setup_.report.empty()) {
    // A relaunch keeps the report that the first process emptied.
    if (!handover) Files::Write(setup_.report, "");
    inspector_.emplace(setup_.report);
  }

  if (setup_.game.dataDir.empty())
    UseOwnFolder(handover ? Path(handover->dataFolder) : Files::MakeTemporaryFolder());

  app::Configure(setup_.game);
  if (setup_.offline) Settings::Set("Desktop.Offline", "true");
  StartServer();
  for (const std::string& assignment : setup_.remote) Game::SetRemoteValue(assignment);
  if (handover) {
    // Each line passes through Run, which lists it again for the next handover. Loading the
    // fixtures here too would overwrite the records played since.
    for (const std::string& line : handover->lastingCommands) Execute(line);
  } else {
    StartAfresh();
  }
}

Driver::~Driver() {
  // A save still held back would bring the folder back after it is thrown away.
  Guarded([] {
    Files::DoDeferred();
    Files::WaitForWriter();
  });
  Scene::Instance().Clear();
}

void Driver::UseOwnFolder(const Path& folder) {
  setup_.game.dataDir = ownFolder_.emplace(folder).Get();
  Files::SkipFlushes();
}

void Driver::StartAfresh() {
  if (setup_.raceNow) server_->StartRaceNow();
  const Json records = Fixture::Load(setup_.players);
  for (const auto& [name, members] : json::Members(records)) Game::WriteRecord(name, members);
}

void Driver::StartServer() {
  const Path folder = setup_.serverDir.empty() ? Files::DataFolder() / "server" : Path(setup_.serverDir);
  server_.emplace(server::ServerOptions{
      .dataFolder = folder, .country = setup_.country, .durability = Files::Durability::Cached});
  // Comes after app::Configure, so the server's values replace those of the same name, which the
  // loop below then puts back where they were given.
  for (const std::string& assignment : server_->GameSettings()) Settings::Assign(assignment);
  // An address or certificate given on the command line wins.
  for (const std::string& assignment : setup_.game.assignments) {
    if (PointsAtServer(*server_, assignment)) Settings::Assign(assignment);
  }
  Http::CurrentPolicy().trustedCertificate = Settings::Text("ServerCertificate");
}

Json Driver::Execute(const std::string& line) {
  const int faultsBefore = Faults::Count();
  Json reply{{"ok", true}};
  std::string error;
  try {
    Arguments arguments(line);
    if (arguments.IsEmpty()) return nullptr;
    if (const Json members = Run(line, arguments); !members.is_null()) reply.update(members);
  } catch (const std::exception& failure) {
    error = failure.what();
  }
  // A fault fails even a command that returned, whose members stay in the reply. After an
  // exception "x" the error reads "x; fault: " and the last fault.
  if (Faults::Count() > faultsBefore) error += (error.empty() ? "fault: " : "; fault: ") + Faults::Last();
  if (!error.empty()) reply.update({{"ok", false}, {"error", error}});
  return reply;
}

Json Driver::Run(const std::string& line, Arguments& arguments) {
  const Command& command = CommandTable::Find(arguments.Take("a command"));
  if (command.kind == Command::Kind::Game) StartGame();
  Json members = command.run(*this, arguments);
  // Checked after the run, so a line with a word too many fails with its effect already made, and
  // a lasting one is not recorded.
  arguments.ExpectEnd();
  if (command.kind == Command::Kind::Lasting) lastingCommands_.push_back(line);
  return members;
}

void Driver::StartGame() {
  if (isRunning_ || loneView_) return;
  // Set before the wait, so a start-up that runs out of time is not tried again by the next
  // command.
  isRunning_ = true;
  app::StartGame();
  if (!Player::WaitUntil(Game::HasFinishedStartUp, LongestStartUp)) throw Error("start-up did not finish");
}

void Driver::ShowAlone(const std::string& viewPath) {
  if (isRunning_) throw Error("a view is shown in place of the game, which has already started");
  Scene::Instance().Clear();
  loneView_ = Node::Create("");
  loneView_->Stretch();
  loneView_->SetHitTest(true);
  Views::Instantiate(viewPath, loneView_)->SetActive(true);
}

void Driver::Open(const std::string& screen, int param) {
  if (inspector_) inspector_->StopCountingScreens();
  Game::OpenScreen(screen, param);
}

void Driver::Quit() {
  // The flag falls first, so a second call does nothing, and a later command of Kind::Game would
  // start the game again.
  if (std::exchange(isRunning_, false)) Scene::Instance().Quit();
}

Driver::Handover Driver::HandOver() const {
  return {setup_.game.dataDir, Clock::UtcMilliseconds(), launches_ + 1, lastingCommands_};
}

std::string Driver::ScreenName() const {
  if (!loneView_) return Game::ScreenName();
  return loneView_->ChildCount() > 0 ? loneView_->Child(0)->Name() : "";
}

void Driver::Remember(const Json& event) {
  if (events_.size() == MostEventsKept) events_.pop_front();
  events_.push_back(event);
}

}  // namespace drive
