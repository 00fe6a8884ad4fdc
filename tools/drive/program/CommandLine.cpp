/*
 * Reads the options in up to two passes. The first finds the script's name; if that script's first
 * line holds options, they are put before the real ones and everything is parsed again. Both
 * passes use ParseOnly, which adds this program's options to those of the game.
 */
#include "drive/program/CommandLine.h"

#include <fstream>

#include <CLI/CLI.hpp>

namespace drive {
namespace {

std::vector<std::string> OptionsOf(const std::string& script) {
  std::string firstLine;
  std::ifstream file(script);
  // Reading from a pipe would take the line away from the run.
  if (std::filesystem::is_regular_file(script)) std::getline(file, firstLine);
  std::vector<std::string> options;
  // Without a script, or with one that is not a regular file, the line is still empty and there
  // are no options.
  if (!firstLine.starts_with("#!")) return options;
  // "#! --seed 5" gives "--seed" and "5"; the first two characters are cut off.
  for (Arguments words(firstLine.substr(2)); !words.IsEmpty();) options.push_back(words.Take("an option"));
  return options;
}

}  // namespace

std::optional<int> CommandLine::Parse(std::vector<std::string> arguments) {
  // An exit code here ends the program before the script is opened.
  if (const std::optional<int> exitCode = ParseOnly(arguments)) return exitCode;
  const std::vector<std::string> own = OptionsOf(script);
  if (own.empty()) return std::nullopt;
  // They go in after the program's name. With "--seed 5" in the script and "--seed 7" on the
  // command line, the parser meets 5 and then 7, and take_last keeps 7.
  arguments.insert(arguments.begin() + 1, own.begin(), own.end());
  *this = {};
  // This pass fills a blank CommandLine, so nothing of the first pass is left over.
  return ParseOnly(arguments);
}

std::optional<int> CommandLine::ParseOnly(const std::vector<std::string>& arguments) {
  const auto addOwn = [this](CLI::App& parser) {
    const auto setSize = [this](const std::string& text) { setup.shotSize = ImageSize::Parse(text); };
    parser.add_option("script", script, "Commands to run; standard input when left out")->type_name("FILE");
    parser.add_option("--now", setup.now, "The local time at launch")->capture_default_str()->take_last();
    parser.add_option("--seed", setup.seed, "Seeds all chance")->capture_default_str()->take_last();
    // Can be given several times with one value each. Without allow_extra_args(false) it could
    // also swallow the script's name that follows it.
    parser.add_option("--remote", setup.remote, "A remote value")
        ->type_name("KEY=VALUE")
        ->allow_extra_args(false);
    parser.add_option("--player", setup.players, "A saved player")
        ->type_name("FIXTURE")
        ->allow_extra_args(false);
    parser.add_flag("--offline", setup.offline, "Runs with no network");
    parser.add_flag("--race-now", setup.raceNow, "Opens a race at launch");
    parser.add_option("--country", setup.country, "Where the player is")->capture_default_str()->take_last();
    parser.add_option("--server-dir", setup.serverDir, "The local server's data")
        ->type_name("DIR")
        ->take_last();
    parser.add_option_function<std::string>("--size", setSize, "Of screenshots")
        ->type_name("WxH")
        ->take_last();
    parser.add_option("--report", setup.report, "Lists the screens reached and their flaws")
        ->type_name("FILE")
        ->take_last();
    // The empty group keeps it out of the help, as only a relaunch passes it.
    parser.add_option("--resume", resume)->group("")->take_last();
  };
  // The count leaves out the null that closes the pointer list.
  return setup.game.Parse(
      static_cast<int>(arguments.size()), ArgumentVector(arguments).data(),
      "Plays Quillmere from a script, with no window. Its command `help` lists the others.", addOwn);
}

// The strings must stay alive and unchanged while the pointers are in use.
std::vector<char*> ArgumentVector(const std::vector<std::string>& arguments) {
  std::vector<char*> pointers;
  for (const std::string& argument : arguments) pointers.push_back(const_cast<char*>(argument.c_str()));
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace drive
