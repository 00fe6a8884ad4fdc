#include "server/Promotions.h"

namespace server {

using namespace engine;

namespace {

// Every game gets the same answer, but one that does not name itself is refused.
void ExpectCallerNamed(const Request& request) { request.Id("fromApp"); }

}  // namespace

Promotions::Promotions(const Path& catalogue) {
  const std::string text = Files::Read(catalogue);
  try {
    const Json content = ParseJson(text);
    basicInfo_ = content.at("basicInfo");
    adInfos_ = content.at("adInfos");
  } catch (const std::exception& error) {
    throw Error("{}: {}", catalogue.string(), error.what());
  }
}

Json Promotions::GetBasicInfo(const Request& request) {
  ExpectCallerNamed(request);
  return basicInfo_;
}

Json Promotions::GetAdInfos(const Request& request) {
  ExpectCallerNamed(request);
  return adInfos_;
}

}  // namespace server
