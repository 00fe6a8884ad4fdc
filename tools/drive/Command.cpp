/*
 * Keeps the commands that tables register, by name, for Find to look up and `help` to list with
 * their usage.
 */
#include "drive/Command.h"

namespace drive {
namespace {

// Local to the function, so it is built on first use, whatever order the tables of different files
// initialise in.
std::map<std::string_view, Command>& Registry() {
  static std::map<std::string_view, Command> commands;
  return commands;
}

Json Help(Driver&, Arguments&) {
  std::vector<std::string> lines;
  for (const auto& [name, command] : CommandTable::All()) {
    lines.emplace_back(Strings::Trim(fmt::format("{} {}", name, command.usage)));
  }
  return {{"commands", lines}};
}

const CommandTable Table{{"help", "", Help, Command::Kind::Anytime}};

}  // namespace

CommandTable::CommandTable(std::initializer_list<Command> commands) {
  // emplace keeps the first command of a name and drops a later one.
  for (const Command& command : commands) Registry().emplace(command.name, command);
}

const std::map<std::string_view, Command>& CommandTable::All() { return Registry(); }

const Command& CommandTable::Find(std::string_view name) {
  const auto found = All().find(name);
  if (found == All().end()) throw Error("there is no command \"{}\"; `help` lists them", name);
  return found->second;
}

}  // namespace drive
