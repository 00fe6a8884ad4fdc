/*
 * Changes the conditions the game runs under: the passing of time, its settings, its remote values
 * and its network. Each command passes its words on to Player, Settings or Game.
 */
#include "drive/Driver.h"
#include "drive/Game.h"
#include "drive/Player.h"
#include "engine/net/Http.h"

namespace drive {
namespace {

Json Wait(Driver&, Arguments& arguments) {
  Player::Wait(arguments.TakeDuration());
  return nullptr;
}

// Shares StayAway with Skip, but the time may be left out and is then 1.
Json Background(Driver&, Arguments& arguments) {
  Player::StayAway(arguments.IsEmpty() ? 1 : arguments.TakeDuration());
  return nullptr;
}

// The time is required here, and the reply gives the game's clock after the absence.
Json Skip(Driver&, Arguments& arguments) {
  Player::StayAway(arguments.TakeDuration());
  return {{"now", DateTime::Now().ToIso()}};
}

Json Set(Driver&, Arguments& arguments) {
  Settings::Assign(arguments.Take("NAME=VALUE"));
  return nullptr;
}

Json Remote(Driver&, Arguments& arguments) {
  Game::SetRemoteValue(arguments.Take("KEY=VALUE"));
  return nullptr;
}

// One template serves both commands, so that they write the same setting with opposite values.
template <bool IsOffline>
Json SetOffline(Driver&, Arguments&) {
  Settings::Set("Desktop.Offline", IsOffline ? "true" : "false");
  return nullptr;
}

const CommandTable Table{
    {"wait", "SECONDS", Wait},
    {"background", "[TIME]", Background},
    {"skip", "TIME", Skip},
    {"set", "NAME=VALUE", Set, Command::Kind::Lasting},
    {"remote", "KEY=VALUE", Remote, Command::Kind::Lasting},
    {"offline", "", SetOffline<true>, Command::Kind::Lasting},
    {"online", "", SetOffline<false>, Command::Kind::Lasting},
};

}  // namespace
}  // namespace drive
