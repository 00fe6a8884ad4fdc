#include "services/native/SKAdNetworkConfig.h"

#include "core/Prelude.h"

namespace SKAdNetworkConfig {

const std::vector<std::string>& skAdNetworkIdentifierList() {
  static const std::vector<std::string> identifiers = Settings::Get<std::vector<std::string>>("SKAdNetwork");
  return identifiers;
}

}  // namespace SKAdNetworkConfig
