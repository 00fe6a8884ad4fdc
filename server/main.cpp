/*
 * Starts the game server from the command line and keeps it up until a stop signal arrives.
 * Signals are blocked first, then settings are loaded, the server is started and its settings are
 * printed for the game. Any failure on the way becomes a message on stderr and a failing exit
 * status.
 */
#include <csignal>
#include <cstdio>

#include <CLI/CLI.hpp>
#include <sys/prctl.h>

#include "engine/system/Settings.h"
#include "server/GameServer.h"

namespace {

using namespace engine;

struct CommandLine {
  server::ServerOptions server{.port = 7932};
  Path config;
  std::vector<std::string> assignments;
  bool startsRaceNow = false;
  bool stopsWithParent = false;
};

// The options write into line through references, so it must outlive the parse.
void Describe(CLI::App& app, CommandLine& line) {
  app.add_option("--data-dir", line.server.dataFolder, "Where the database, certificate and downloads are");
  app.add_option("--port", line.server.port, "0 takes a free one")
      ->check(CLI::Range(0, 65535))
      ->capture_default_str();
  app.add_option("--country", line.server.country, "What the country lookup answers")->capture_default_str();
  app.add_option("--config", line.config, "Settings in place of those in config/settings.json");
  app.add_option("--set", line.assignments, "One setting, such as Keys.Network")->type_name("NAME=VALUE");
  app.add_flag("--race-now", line.startsRaceNow, "Start a race unless one is running");
  app.add_flag("--stop-with-parent", line.stopsWithParent, "Stop when the process that started it ends");
}

// Runs from general to specific, so that --set has the last word over --config, and that over the
// installed file. The server reads its keys from the result, so this must come before it is built.
void LoadSettings(const CommandLine& line) {
  Settings::Load(Files::InstallFolder() / "config/settings.json");
  if (!line.config.empty()) Settings::Merge(line.config);
  for (const std::string& assignment : line.assignments) Settings::Assign(assignment);
}

// Before any thread starts, so that all inherit the mask and sigwait alone sees these.
sigset_t BlockStopSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&signals, signal);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  return signals;
}

void Serve(CommandLine line) {
  const sigset_t stopSignals = BlockStopSignals();
  // Comes after the block, so the parent's end wakes sigwait instead of killing the process
  // outright.
  if (line.stopsWithParent) prctl(PR_SET_PDEATHSIG, SIGTERM);
  LoadSettings(line);
  if (line.server.dataFolder.empty()) line.server.dataFolder = Files::DefaultDataFolder("quillmere-server");

  server::GameServer server(line.server);
  // Done before anything is printed, so a reader that waits for the settings finds the race
  // already open.
  if (line.startsRaceNow) server.StartRaceNow();
  for (const std::string& setting : server.GameSettings()) std::puts(setting.c_str());
  // The end of the output tells whoever reads it that the server is ready.
  if (!std::freopen("/dev/null", "w", stdout)) throw Error("cannot close the standard output");

  int signal = 0;
  // A signal that came during start-up is still pending and is taken at once. Returning destroys
  // the server, which stops listening and joins its thread.
  sigwait(&stopSignals, &signal);
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app("Quillmere's local game server. Prints the settings that a game needs to reach it.");
  CommandLine line;
  Describe(app, line);
  try {
    app.parse(argc, argv);
    Serve(std::move(line));
    return EXIT_SUCCESS;
  } catch (const CLI::Success& request) {
    return app.exit(request);
  } catch (const std::exception& error) {
    fmt::print(stderr, "quillmere-server: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
