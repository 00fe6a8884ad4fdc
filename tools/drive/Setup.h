#pragma once

#include "app/Options.h"
#include "drive/Arguments.h"

namespace drive {

// The world in which a run begins.
struct Setup {
  // Local time; a Monday morning unless said otherwise.
  std::string now = "2027-01-04T10:00:00";
  // Fixtures by name or path, or their JSON itself; each is laid over the ones before.
  std::vector<std::string> players;
  // "KEY=VALUE"
  std::vector<std::string> remote;
  uint64_t seed = 1;
  bool offline = false;
  // Opens a race at launch, unless one is running.
  bool raceNow = false;
  std::string country = "US";
  // Empty for "server" inside the data folder.
  std::string serverDir;
  ImageSize shotSize;
  // Where the inspector writes; empty for no inspection.
  std::string report;
  // With no data folder, a throw-away one is used.
  app::Options game;
};

}  // namespace drive
