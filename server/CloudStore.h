#pragma once

#include "server/Database.h"
#include "server/Request.h"

namespace server {

// One saved game for each social account.
class CloudStore {
 public:
  explicit CloudStore(Database& database);

  engine::Json Save(const Request& request);
  // Null when the account has no copy.
  engine::Json Load(const Request& request);
  // True even when there was none: either way it is gone.
  engine::Json Delete(const Request& request);

 private:
  Database& database_;
};

}  // namespace server
