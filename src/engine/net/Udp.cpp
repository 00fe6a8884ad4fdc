/*
 * Makes one IPv4 datagram exchange, from name lookup to reply, where failure or timeout at any
 * step gives an empty result and nothing is sent twice.
 */
#include "engine/net/Udp.h"

#include <memory>

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace engine::Udp {

std::optional<std::string> Exchange(const std::string& host, int port, std::string_view request,
                                    double timeoutSeconds) {
  const addrinfo wanted{.ai_family = AF_INET, .ai_socktype = SOCK_DGRAM};
  addrinfo* found = nullptr;
  if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &wanted, &found) != 0) return std::nullopt;
  const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> address(found, &freeaddrinfo);

  pollfd peer{.fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0), .events = POLLIN};
  if (peer.fd < 0) return std::nullopt;
  char reply[1500];
  // Connecting ties the socket to one peer, so that recv takes datagrams from that address alone.
  // A timeout of 0.5 polls for 500 ms; the lookup above is not counted in it.
  const bool isAnswered = connect(peer.fd, address->ai_addr, address->ai_addrlen) == 0 &&
                          send(peer.fd, request.data(), request.size(), 0) >= 0 &&
                          poll(&peer, 1, static_cast<int>(timeoutSeconds * 1000)) == 1;
  const ssize_t size = isAnswered ? recv(peer.fd, reply, sizeof reply, 0) : -1;
  close(peer.fd);
  if (size < 0) return std::nullopt;
  return std::string(reply, size);
}

}  // namespace engine::Udp
