#pragma once

#include <deque>
#include <random>

#include "drive/Command.h"
#include "drive/Inspector.h"
#include "drive/Ledger.h"
#include "drive/Setup.h"
#include "engine/system/ThrowAwayFolder.h"
#include "server/GameServer.h"

namespace drive {

// The whole game with no window, on a virtual clock. One to a process, as the game's singletons are.
class Driver : public Object {
 public:
  // What a relaunch hands to the next process.
  struct Handover {
    std::string dataFolder;
    int64_t utcMilliseconds = 0;
    int launches = 0;
    std::vector<std::string> lastingCommands;
    MEMBERS(Handover, dataFolder, utcMilliseconds, launches, lastingCommands);
  };

  // Sets up clock, chance, settings and saves; throws when it cannot. The game starts when first needed.
  explicit Driver(Setup setup, const std::optional<Handover>& handover = std::nullopt);
  ~Driver() override;

  // Runs one line and answers {"ok": ...}, or null for a blank or a comment. A fault meanwhile fails it.
  Json Execute(const std::string& line);

  // Returns once start-up has finished. Does nothing a second time, or while a lone view is shown.
  void StartGame();
  // Shows a view file in place of the game.
  void ShowAlone(const std::string& viewPath);
  // Starts a screen module directly; see Game::OpenScreen.
  void Open(const std::string& screen, int param);
  // Runs the game's quit hooks.
  void Quit();
  Handover HandOver() const;

  std::string ScreenName() const;
  ImageSize ShotSize() const { return setup_.shotSize; }
  server::GameServer& Server() { return *server_; }
  // The records that the event bus has seen, oldest first.
  std::deque<Json>& Events() { return events_; }
  Ledger& Books() { return ledger_; }
  // The driver's own, so that its choices leave the game's chance alone.
  std::mt19937& Dice() { return dice_; }

 private:
  void UseOwnFolder(const Path& folder);
  void StartServer();
  void StartAfresh();
  Json Run(const std::string& line, Arguments& arguments);
  void Remember(const Json& event);

  Setup setup_;
  // Before the server, whose files it may hold.
  std::optional<ThrowAwayFolder> ownFolder_;
  std::optional<server::GameServer> server_;
  std::optional<Inspector> inspector_;
  int launches_;
  std::mt19937 dice_;
  std::vector<std::string> lastingCommands_;
  std::deque<Json> events_;
  Ledger ledger_;
  Ref<Node> loneView_;
  bool isRunning_ = false;
};

}  // namespace drive
