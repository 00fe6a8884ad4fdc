#pragma once

#include "server/Database.h"
#include "server/Request.h"

namespace server {

// The rows that games log, by the name of their table.
class LogStore {
 public:
  explicit LogStore(Database& database);

  engine::Json Save(const Request& request);
  // [{"playerId", "value"}], oldest first.
  engine::Json Rows(const std::string& key);

 private:
  Database& database_;
};

}  // namespace server
