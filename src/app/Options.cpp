#include "app/Options.h"

#include <cstdlib>
#include <filesystem>

#include <CLI/CLI.hpp>

#include "app/App.h"

namespace app {

std::optional<int> Options::Parse(int argc, const char* const* argv, const std::string& description,
                                  const std::function<void(CLI::App&)>& addOwn) {
  CLI::App parser(description, std::filesystem::path(argv[0]).filename());
  parser.set_version_flag("--version", "Quillmere " QUILLMERE_VERSION);
  parser.add_option("--data-dir", dataDir, "Where saved games are kept")->type_name("DIR");
  parser.add_option("--config", configFile, "Settings to use over the usual ones")->type_name("FILE");
  parser.add_option("--set", assignments, "Changes one setting")
      ->type_name("NAME=VALUE")
      ->allow_extra_args(false);
  parser.add_option("--edition", edition, "The store edition")
      ->check(CLI::IsMember({"gp", "apple", "amazon"}));
  parser.add_flag("--debug", debug, "Runs in debug mode");
  if (addOwn) addOwn(parser);

  try {
    parser.parse(argc, argv);
  } catch (const CLI::Success& answered) {
    return parser.exit(answered);
  } catch (const CLI::ParseError& error) {
    return Fail(error.what());
  }
  return std::nullopt;
}

}  // namespace app
