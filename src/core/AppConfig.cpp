#include "core/AppConfig.h"

#include "core/Util.h"
#include "data/remote/RemoteConfigParam.h"

namespace AppConfig {
namespace {

template <class T>
T OfEdition(std::string_view group, IapProvider edition) {
  return Settings::Get<T>(fmt::format("{}.{}", group, NameOf(edition)));
}

}  // namespace

void Validate() {
  constexpr std::pair<std::string_view, size_t> KeyLengths[] = {{"Keys.Storage", 32},
                                                                {"Keys.Network", 32},
                                                                {"Keys.Table", 32},
                                                                {"Keys.DefaultStorage", 16},
                                                                {"Keys.IV", 16}};
  for (const auto& [name, length] : KeyLengths) {
    if (Settings::Text(name).size() != length)
      Settings::Reject(name, fmt::format("expected {} characters", length));
  }
  IS(Util::GetIapProvider());
}

::VersionConfig VersionConfig() { return RemoteConfigParam::Get("VersionConfig", ::VersionConfig{}); }

AdMobConfig AdMob(IapProvider edition) { return OfEdition<AdMobConfig>("AdMob", edition); }

ISConfig IS(IapProvider edition) {
  auto config = OfEdition<ISConfig>("IS", edition);
  config.AdMobAppId = AdMob(edition).AppId;
  return config;
}

std::string FBAppId(IapProvider edition) { return OfEdition<std::string>("FBAppId", edition); }
std::string PackageName::Of(IapProvider edition) { return OfEdition<std::string>("PackageName", edition); }

}  // namespace AppConfig
