#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine::Udp {

// Sends one datagram and waits for one back. Blocks, so call it from a worker thread.
std::optional<std::string> Exchange(const std::string& host, int port, std::string_view request,
                                    double timeoutSeconds);

}  // namespace engine::Udp
