/*
 * Stores each logged value as JSON text in a row of its own, and parses a key's rows back on
 * reading.
 */
#include "server/LogStore.h"

namespace server {

using namespace engine;

LogStore::LogStore(Database& database) : database_(database) {
  database_.Run("CREATE TABLE IF NOT EXISTS log_rows (key TEXT, player_id TEXT, time INTEGER, value TEXT)");
}

Json LogStore::Save(const Request& request) {
  // The parameters are read before the statement runs, so a Refusal stores nothing.
  database_.Run(
      "INSERT INTO log_rows VALUES (?, ?, ?, ?)",
      {request.Id("key"), request.Id("playerId"), request.Now(), DumpJson(request.Member("value"))});
  return true;
}

Json LogStore::Rows(const std::string& key) {
  Json rows = Json::array();
  for (const auto& row :
       database_.Run("SELECT player_id, value FROM log_rows WHERE key = ? ORDER BY rowid", {key})) {
    rows.push_back({{"playerId", row.Text(0)}, {"value", ParseJson(row.Text(1))}});
  }
  return rows;
}

}  // namespace server
