#pragma once

#include "core/IapProvider.h"
#include "data/net/Network.h"
#include "shop/promotion/AdInfo.h"

// The cross-promotion server's routes. A failed request, or a reply with no result, fails the task.
class CrossPromotionNetwork {
 public:
  CrossPromotionNetwork(std::string key, std::string serverUrl)
      : network_(std::move(key), std::move(serverUrl)) {}

  Task<BasicInfo> GetBasicInfo(IapProvider iapProvider, std::string fromApp, std::string country) const;
  Task<std::vector<AdInfo>> GetAdInfos(std::string userId, IapProvider iapProvider, std::string fromApp,
                                       std::string country) const;

 private:
  Task<Json> Ask(std::string route, Json request) const;

  Network network_;
};
