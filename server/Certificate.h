#pragma once

#include "engine/system/Files.h"

namespace server {

// A self-signed certificate for the loopback address, as PEM files.
struct Certificate {
  engine::Path file;
  engine::Path keyFile;

  // Makes the pair on first use; from then on it stays, so that a game which trusts it keeps working.
  static Certificate In(const engine::Path& folder);
};

}  // namespace server
