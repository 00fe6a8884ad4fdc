#pragma once

#include <gmock/gmock.h>

#include "drive/Driver.h"

// The real game with no window, as the driver runs it. A fault that the test did not take fails it.
//
//   TEST_F(ShopTest, SellsHints) {
//     Start({.players = {"regular", R"({"PlayerData": {"Cash": 500}})"}, .remote = {"Key=1"}});
//     Do("tap ShopBtn");
//     Wait(1);
//     EXPECT_EQ(Screen(), "ShopUI");
//   }
class GameTest : public testing::Test {
 protected:
  // Returns once start-up has finished. Settings go in `.game = {.assignments = {"NAME=VALUE"}}`.
  void Start(drive::Setup setup = {});
  // Only clock, settings, server and saved files, for a test that needs no screens.
  void Prepare(drive::Setup setup = {});

  // These start the game if need be.
  void Wait(double seconds);
  // Runs a command of the driver and answers its reply. One that fails ends the test.
  Json Do(const std::string& command);
  // The same, but a failure is only answered.
  Json Try(const std::string& command);
  std::string Screen();

  // The last fault's message; the test answers for it.
  static std::string TakeFault();

  // For a test about one zone on purpose; the others hold in whatever zone TZ gives.
  static void UseTimeZone(const char* zone);

  void TearDown() override;

 private:
  drive::Driver& Driver();

  std::optional<drive::Driver> driver_;
};
