#pragma once

#include "drive/Arguments.h"

namespace drive {

class Driver;

struct Command {
  // When a command may run, and whether it outlasts the process.
  enum class Kind {
    // Starts the game first, if it has not started.
    Game,
    // Works with or without the game.
    Anytime,
    // Describes the world outside the game, so it runs again before the game is relaunched.
    Lasting,
  };

  std::string_view name;
  std::string_view usage;
  // Answers the members of its reply, or null for none. It fails by throwing.
  Json (*run)(Driver&, Arguments&);
  Kind kind = Kind::Game;
};

// A file adds its commands by defining one of these.
struct CommandTable {
  CommandTable(std::initializer_list<Command> commands);

  static const std::map<std::string_view, Command>& All();
  static const Command& Find(std::string_view name);
};

}  // namespace drive
