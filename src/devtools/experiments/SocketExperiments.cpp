// A TCP client whose steps run on other threads while the caller waits for each.

#include <future>
#include <system_error>

#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

#include "devtools/Tool.h"

namespace devtools {
namespace {

constexpr size_t BufferSize = 256;
constexpr timeval Patience{.tv_sec = 5};

template <class Number>
Number Checked(Number result, const char* call) {
  if (result < 0) throw std::system_error(errno, std::generic_category(), call);
  return result;
}

class AsynchronousClient {
 public:
  static void Test() {
    try {
      AsynchronousClient().StartClient();
    } catch (const std::exception& error) {
      Log::Error("{}", error.what());
    }
  }

  AsynchronousClient(const AsynchronousClient&) = delete;
  ~AsynchronousClient() { close(socket_); }

 private:
  AsynchronousClient() {
    addrinfo* found = nullptr;
    const addrinfo hints{.ai_socktype = SOCK_STREAM};
    if (const int error = getaddrinfo(host_.c_str(), port_.c_str(), &hints, &found)) {
      throw Error("{}: {}", host_, gai_strerror(error));
    }
    address_.reset(found);
    socket_ = Checked(socket(found->ai_family, SOCK_STREAM, 0), "socket");
    for (const int option : {SO_SNDTIMEO, SO_RCVTIMEO})
      setsockopt(socket_, SOL_SOCKET, option, &Patience, sizeof Patience);
  }

  // A future is the signal that a step is over, and carries its failure too.
  void StartClient() {
    std::async(std::launch::async, [this] { Connect(); }).get();
    std::async(std::launch::async, [this] { Send("This is a test<EOF>"); }).get();
    const std::string response = std::async(std::launch::async, [this] { return Receive(); }).get();
    Log::Info("Response received : {}", response);
    shutdown(socket_, SHUT_RDWR);
  }

  void Connect() const {
    Checked(connect(socket_, address_->ai_addr, address_->ai_addrlen), "connect");
    Log::Info("Socket connected to {}:{}", host_, port_);
  }

  void Send(std::string_view text) const {
    Log::Info("Sent {} bytes to server.",
              Checked(send(socket_, text.data(), text.size(), MSG_NOSIGNAL), "send"));
  }

  // Until the peer closes. A single character counts as no answer.
  std::string Receive() const {
    std::string text;
    std::array<char, BufferSize> buffer;
    while (const ssize_t count = Checked(recv(socket_, buffer.data(), buffer.size(), 0), "recv"))
      text.append(buffer.data(), count);
    return text.size() > 1 ? text : "";
  }

  std::string host_ = Settings::Text("Dev.SocketHost");
  std::string port_ = std::to_string(Settings::Get<int>("Dev.SocketPort"));
  std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> address_{nullptr, freeaddrinfo};
  int socket_ = -1;
};

}  // namespace

Tools SocketExperiments() { return {DEV_TOOL(AsynchronousClient::Test)}; }

}  // namespace devtools
