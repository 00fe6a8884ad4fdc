#pragma once

#include <string>
#include <string_view>

#include "server/CloudStore.h"
#include "server/LogStore.h"
#include "server/Promotions.h"
#include "server/Race.h"

namespace server {

// What the server does, apart from HTTP and the cipher.
struct Routes {
  Routes(const engine::Path& databaseFile, engine::Files::Durability durability,
         const engine::Path& catalogue);

  // The whole reply. Throws a Refusal for an unknown route or a bad request.
  engine::Json Answer(std::string_view route, const Request& request);

  Database database;
  LogStore logs{database};
  CloudStore cloud{database};
  Race race{database};
  Promotions promotions;
};

}  // namespace server
