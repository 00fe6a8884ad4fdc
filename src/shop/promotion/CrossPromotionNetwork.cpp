/*
 * Turns two queries into JSON requests and their replies into typed values. Both go through Ask,
 * which alone waits for the network.
 */
#include "shop/promotion/CrossPromotionNetwork.h"

// The strings come by value, so the suspended task owns them while it waits.
Task<Json> CrossPromotionNetwork::Ask(std::string route, Json request) const {
  constexpr double Timeout = 8;
  Json result = co_await network_.Ask(route, std::move(request), Timeout);
  // Stops a null before FromJson sees it, with an error that names the route.
  if (result.is_null()) throw Error("{}: expected a result", route);
  co_return result;
}

Task<BasicInfo> CrossPromotionNetwork::GetBasicInfo(IapProvider iapProvider, std::string fromApp,
                                                    std::string country) const {
  const Json request{{"iapProvider", NameOf(iapProvider)}, {"fromApp", fromApp}, {"country", country}};
  co_return FromJson<BasicInfo>(co_await Ask("CrossPromotion/getBasicInfo", request));
}

Task<std::vector<AdInfo>> CrossPromotionNetwork::GetAdInfos(std::string userId, IapProvider iapProvider,
                                                            std::string fromApp, std::string country) const {
  const Json request{
      {"userId", userId}, {"iapProvider", NameOf(iapProvider)}, {"fromApp", fromApp}, {"country", country}};
  co_return FromJson<std::vector<AdInfo>>(co_await Ask("CrossPromotion/getAdInfos", request));
}
