// A TCP client whose steps run on other threads while the caller waits for each.

#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>

#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

#include "devtools/Tool.h"

namespace devtools {
namespace {

constexpr timeval Patience{.tv_sec = 5};

template <class Number>
Number Checked(Number result, const char* call) {
  if (result < 0) throw std::system_error(errno, std::generic_category(), call);
  return result;
}

// Stays set once set; a wait gives up after a while, so a lost peer cannot hang the caller.
class ManualResetEvent {
 public:
  void Set() {
    {
      const std::lock_guard lock(mutex_);
      isSet_ = true;
    }
    changed_.notify_all();
  }
  void WaitOne() {
    std::unique_lock lock(mutex_);
    if (!changed_.wait_for(lock, std::chrono::seconds(Patience.tv_sec * 2), [this] { return isSet_; }))
      throw Error("expected the step to end");
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  bool isSet_ = false;
};

// What a receive fills.
struct StateObject {
  static constexpr size_t BufferSize = 256;
  int workSocket = -1;
  std::array<char, BufferSize> buffer{};
  std::string sb;
};

// Each step begins on a thread of its own and its callback sets the signal that the caller waits for.
class AsynchronousClient {
 public:
  static void Test() { StartClient(); }

  static void StartClient() {
    try {
      const std::string host = Settings::Text("Dev.SocketHost");
      const std::string port = std::to_string(Settings::Get<int>("Dev.SocketPort"));
      addrinfo* found = nullptr;
      const addrinfo hints{.ai_socktype = SOCK_STREAM};
      if (const int error = getaddrinfo(host.c_str(), port.c_str(), &hints, &found))
        throw Error("{}: {}", host, gai_strerror(error));
      const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> address(found, freeaddrinfo);
      const int client = Checked(socket(found->ai_family, SOCK_STREAM | SOCK_CLOEXEC, 0), "socket");
      const std::unique_ptr<const int, void (*)(const int*)> closer(&client,
                                                                    [](const int* open) { close(*open); });
      for (const int option : {SO_SNDTIMEO, SO_RCVTIMEO})
        setsockopt(client, SOL_SOCKET, option, &Patience, sizeof Patience);

      Begin([=] { ConnectCallback(client, *found, host + ":" + port); });
      Await(connectDone);
      Send(client, "This is a test<EOF>");
      Await(sendDone);
      Receive(client);
      Await(receiveDone);
      Log::Info("Response received : {}", response);
      shutdown(client, SHUT_RDWR);
    } catch (const std::exception& error) {
      Log::Error("{}", error.what());
    }
    JoinAll();
  }

  static void Send(int client, std::string_view text) {
    Begin([client, text = std::string(text)] { SendCallback(client, text); });
  }

  static void Receive(int client) {
    auto state = std::make_shared<StateObject>();
    state->workSocket = client;
    Begin([state] { ReceiveCallback(state); });
  }

 private:
  static void ConnectCallback(int client, const addrinfo& address, const std::string& endPoint) {
    Step(connectDone, [&] {
      Checked(connect(client, address.ai_addr, address.ai_addrlen), "connect");
      Log::Info("Socket connected to {}", endPoint);
    });
  }

  static void SendCallback(int client, const std::string& text) {
    Step(sendDone, [&] {
      Log::Info("Sent {} bytes to server.",
                Checked(send(client, text.data(), text.size(), MSG_NOSIGNAL), "send"));
    });
  }

  // Until the peer closes. A single character counts as no answer.
  static void ReceiveCallback(const std::shared_ptr<StateObject>& state) {
    const auto finish = [&] {
      const ssize_t count =
          Checked(recv(state->workSocket, state->buffer.data(), StateObject::BufferSize, 0), "recv");
      if (count > 0) {
        state->sb.append(state->buffer.data(), count);
        return Begin([state] { ReceiveCallback(state); });
      }
      if (state->sb.size() > 1) response = state->sb;
      receiveDone.Set();
    };
    try {
      finish();
    } catch (const std::exception& error) {
      Fail(receiveDone, error);
    }
  }

  // A failed step still sets its signal, and the caller learns of the failure from it.
  template <class Body>
  static void Step(ManualResetEvent& done, const Body& body) {
    try {
      body();
      done.Set();
    } catch (const std::exception& error) {
      Fail(done, error);
    }
  }

  static void Fail(ManualResetEvent& done, const std::exception& error) {
    {
      const std::lock_guard lock(mutex);
      failure = error.what();
    }
    done.Set();
  }

  static void Await(ManualResetEvent& done) {
    done.WaitOne();
    const std::lock_guard lock(mutex);
    if (!failure.empty()) throw Error("{}", failure);
  }

  static void Begin(std::function<void()> step) {
    const std::lock_guard lock(mutex);
    workers.emplace_back(std::move(step));
  }

  static void JoinAll() {
    for (;;) {
      std::vector<std::thread> done;
      {
        const std::lock_guard lock(mutex);
        if (workers.empty()) return;
        done.swap(workers);
      }
      for (std::thread& worker : done) worker.join();
    }
  }

  // One exchange a process: nothing sets them back.
  static inline ManualResetEvent connectDone, sendDone, receiveDone;
  static inline std::string response;
  static inline std::string failure;
  static inline std::mutex mutex;
  static inline std::vector<std::thread> workers;
};

}  // namespace

Tools SocketExperiments() { return {DEV_TOOL(AsynchronousClient::Test)}; }

}  // namespace devtools
