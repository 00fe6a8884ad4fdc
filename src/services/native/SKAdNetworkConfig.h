#pragma once

#include <string>
#include <vector>

// The ad networks that may attribute an install on Apple's devices ("SKAdNetwork" in the settings), for the
// Apple build's manifest. The game itself does not consult it.
namespace SKAdNetworkConfig {

const std::vector<std::string>& skAdNetworkIdentifierList();

}  // namespace SKAdNetworkConfig
