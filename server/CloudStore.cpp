/*
 * Keeps one row for each social account in an SQL table. A request names the account by type and
 * id, which together form the primary key, and the answers are JSON.
 */
#include "server/CloudStore.h"

namespace server {
namespace {

using namespace engine;

constexpr int FirstSocialType = 1;
constexpr int LastSocialType = 2;

int SocialType(const Request& request) {
  return request.Number("socialType", FirstSocialType, LastSocialType);
}
std::string SocialId(const Request& request) { return request.Id("socialId"); }

}  // namespace

CloudStore::CloudStore(Database& database) : database_(database) {
  // Leaves an existing table and its copies alone, so this can run at each start.
  database_.Run(
      "CREATE TABLE IF NOT EXISTS cloud_copies (social_type INTEGER, social_id TEXT, data TEXT, "
      "display_data TEXT, PRIMARY KEY (social_type, social_id))");
}

Json CloudStore::Save(const Request& request) {
  // The primary key makes REPLACE overwrite the account's earlier row, so a second save still
  // leaves one copy. The values follow the order of the columns in the table.
  database_.Run("REPLACE INTO cloud_copies VALUES (?, ?, ?, ?)",
                {SocialType(request), SocialId(request), request.Text("data"), request.Text("displayData")});
  return true;
}

Json CloudStore::Load(const Request& request) {
  const auto rows =
      database_.Run("SELECT data, display_data FROM cloud_copies WHERE social_type = ? AND social_id = ?",
                    {SocialType(request), SocialId(request)});
  // The key admits at most one row, so below it is enough to read rows[0], whose columns follow
  // the order of the SELECT.
  if (rows.empty()) return nullptr;
  return {{"socialId", SocialId(request)},
          {"socialType", SocialType(request)},
          {"data", rows[0].Text(0)},
          {"displayData", rows[0].Text(1)}};
}

Json CloudStore::Delete(const Request& request) {
  database_.Run("DELETE FROM cloud_copies WHERE social_type = ? AND social_id = ?",
                {SocialType(request), SocialId(request)});
  return true;
}

}  // namespace server
