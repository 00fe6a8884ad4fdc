#include "server/Promotions.h"

namespace server {

using namespace engine;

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
  request.Id("fromApp");
  return basicInfo_;
}

Json Promotions::GetAdInfos(const Request& request) {
  request.Id("fromApp");
  return adInfos_;
}

}  // namespace server
