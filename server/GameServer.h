#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Clock.h"
#include "engine/system/Files.h"
#include "engine/system/Json.h"

namespace server {

struct ServerOptions {
  // Holds the database, the certificate and the download folder; made if need be.
  engine::Path dataFolder;
  // 0 takes a free one.
  int port = 0;
  // What the country lookup answers.
  std::string country = "US";
  engine::Files::Durability durability = engine::Files::Durability::Flushed;
  // Milliseconds since 1970 UTC; called from the server's threads.
  std::function<int64_t()> clock = engine::Clock::UtcMilliseconds;
};

// Serves HTTPS on threads of its own for as long as it lives. It listens on loopback only, since the routes
// carry no credentials. The cipher's key and IV come from the loaded settings.
class GameServer {
 public:
  // Throws when it cannot start.
  explicit GameServer(ServerOptions options);
  ~GameServer();

  // With no trailing slash.
  std::string Url() const;
  const engine::Path& CertificateFile() const;
  // Served under Url() + "/download/".
  engine::Path DownloadFolder() const;
  // The "NAME=VALUE" settings that point a game at this server and make it trust the certificate.
  std::vector<std::string> GameSettings() const;

  // Does nothing while a race is running.
  void StartRaceNow();
  // The rows that "Save" stored under a key: [{"playerId", "value"}], oldest first.
  engine::Json LogRows(const std::string& key);

  // A route is a path without its leading slash, such as "Sync/save".
  // Makes the next `count` requests whose route starts with `prefix` answer 500; 0 ends that.
  static constexpr int Always = -1;
  void Fail(const std::string& prefix, int count = Always);
  // Of the routes that start with `prefix`, failed requests included.
  int RequestCount(const std::string& prefix) const;

 private:
  class Site;
  std::unique_ptr<Site> site_;
};

}  // namespace server
