/*
 * Looks up a route by name and calls the matching service method. The services share one database,
 * and nothing here locks it, so callers must take turns.
 */
#include "server/Routes.h"

namespace server {
namespace {

using namespace engine;

// Fixing the service and its method at compile time gives every entry the same plain function
// pointer type.
template <auto Service, auto Operation>
Json ResultOf(Routes& routes, const Request& request) {
  return {{"result", (routes.*Service.*Operation)(request)}};
}

// Unlike the other routes, returns the body without a "result" wrapper.
Json Echo(Routes&, const Request& request) { return request.Body(); }

constexpr std::pair<std::string_view, Json (*)(Routes&, const Request&)> Table[] = {
    {"Save", ResultOf<&Routes::logs, &LogStore::Save>},
    {"Sync/save", ResultOf<&Routes::cloud, &CloudStore::Save>},
    {"Sync/load", ResultOf<&Routes::cloud, &CloudStore::Load>},
    {"Sync/delete", ResultOf<&Routes::cloud, &CloudStore::Delete>},
    {"Activity/getCurActivityInfo", ResultOf<&Routes::race, &Race::GetCurActivityInfo>},
    {"Activity/updateScore", ResultOf<&Routes::race, &Race::UpdateScore>},
    {"Activity/getGroupRankInfo", ResultOf<&Routes::race, &Race::GetGroupRankInfo>},
    {"CrossPromotion/getBasicInfo", ResultOf<&Routes::promotions, &Promotions::GetBasicInfo>},
    {"CrossPromotion/getAdInfos", ResultOf<&Routes::promotions, &Promotions::GetAdInfos>},
    {"EncryptEcho", Echo},
};

}  // namespace

// The database is declared first and so opens first; the stores create their tables in it as they
// are built.
Routes::Routes(const Path& databaseFile, Files::Durability durability, const Path& catalogue)
    : database(databaseFile, durability), promotions(catalogue) {}

Json Routes::Answer(std::string_view route, const Request& request) {
  for (const auto& [name, answer] : Table) {
    // The match is exact, including case.
    if (name == route) return answer(*this, request);
  }
  throw Refusal(Status::NotFound, "there is no such route");
}

}  // namespace server
