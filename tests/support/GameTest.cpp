/*
 * Runs the game for a test through one driver, created by Prepare and discarded in TearDown.
 * Helpers that need the driver prepare a default one if the test did not.
 */
#include "support/GameTest.h"

#include <cstdlib>
#include <ctime>

#include "drive/Player.h"

void GameTest::Prepare(drive::Setup setup) {
  static bool hasRun = false;
  // Set at the first call and never cleared, so a second test in the same process throws here.
  if (std::exchange(hasRun, true))
    throw Error("the game runs once in a process: use ctest or --gtest_filter");
  driver_.emplace(std::move(setup));
}

void GameTest::Start(drive::Setup setup) {
  Prepare(std::move(setup));
  driver_->StartGame();
}

drive::Driver& GameTest::Driver() {
  if (!driver_) Prepare();
  return *driver_;
}

void GameTest::Wait(double seconds) {
  Driver().StartGame();
  drive::Player::Wait(seconds);
}

Json GameTest::Try(const std::string& command) { return Driver().Execute(command); }

Json GameTest::Do(const std::string& command) {
  Json reply = Try(command);
  if (reply["ok"] != true) throw Error("{}: {}", command, reply.value("error", "not a command"));
  return reply;
}

std::string GameTest::Screen() {
  Driver().StartGame();
  return Driver().ScreenName();
}

void GameTest::UseTimeZone(const char* zone) {
  setenv("TZ", zone, /*overwrite=*/1);
  tzset();
}

std::string GameTest::TakeFault() {
  std::string message = Faults::Last();
  // Clearing lets the check in TearDown pass.
  Faults::Clear();
  return message;
}

void GameTest::TearDown() {
  if (driver_) driver_->Quit();
  driver_.reset();
  // Counted after Quit, so faults raised while the game shuts down fail the test too.
  EXPECT_EQ(Faults::Count(), 0) << TakeFault();
}
