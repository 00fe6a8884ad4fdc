#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace app {

// The options that every program which runs the game takes.
struct Options {
  // Empty for the usual one.
  std::string dataDir;
  std::string configFile;
  // "NAME=VALUE"
  std::vector<std::string> assignments;
  std::string edition;
  bool debug = false;

  // Answers the exit code when the program should end here: after --help, --version or a bad option.
  // `addOwn` declares a program's further options.
  std::optional<int> Parse(int argc, const char* const* argv, const std::string& description,
                           const std::function<void(CLI::App&)>& addOwn = nullptr);
};

}  // namespace app
