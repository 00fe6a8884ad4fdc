#include "engine/net/Http.h"

#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include <curl/curl.h>
#include <fmt/format.h>
#include <unistd.h>

#include "engine/system/Files.h"

namespace engine::Http {
namespace {

constexpr size_t LargestBody = 64 << 20;

bool IsLoopback(const std::string& url) {
  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), &curl_url_cleanup);
  char* host = nullptr;
  if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
      curl_url_get(parsed.get(), CURLUPART_HOST, &host, 0) != CURLUE_OK) {
    return false;
  }
  const std::string name = host;
  curl_free(host);
  return name == "127.0.0.1" || name == "localhost" || name == "[::1]";
}

// One request. The worker owns its handle; the frame only looks at `hasEnded`, and at the rest once that is
// set.
class Transfer {
 public:
  explicit Transfer(const HttpRequest& request) : easy_(curl_easy_init()) {
    curl_easy_setopt(easy_, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutSeconds * 1000));
    curl_easy_setopt(easy_, CURLOPT_PRIVATE, this);
    curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &Receive);
    if (IsLoopback(request.url)) curl_easy_setopt(easy_, CURLOPT_PROXY, "");
    // The system's own stay trusted through the library's default certificate folder.
    const std::string& certificate = CurrentPolicy().trustedCertificate;
    if (!certificate.empty()) curl_easy_setopt(easy_, CURLOPT_CAINFO, certificate.c_str());
    if (!request.contentType.empty()) {
      headers_ = curl_slist_append(nullptr, ("Content-Type: " + request.contentType).c_str());
      headers_ = curl_slist_append(headers_, "Expect:");
      curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_);
      curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
      curl_easy_setopt(easy_, CURLOPT_COPYPOSTFIELDS, request.body.data());
    }
  }
  Transfer(const Transfer&) = delete;
  ~Transfer() {
    curl_easy_cleanup(easy_);
    curl_slist_free_all(headers_);
  }

  CURL* Handle() const { return easy_; }
  bool HasEnded() const { return hasEnded_.load(std::memory_order_acquire); }
  HttpResponse TakeResponse() { return std::move(response_); }

  void End(CURLcode result) {
    long status = 0;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    response_.status = static_cast<int>(status);
    if (result != CURLE_OK) {
      response_.error = curl_easy_strerror(result);
    } else if (status / 100 != 2) {
      response_.error = fmt::format("HTTP status {}", status);
    }
    hasEnded_.store(true, std::memory_order_release);
  }

 private:
  static size_t Receive(const char* bytes, size_t, size_t count, Transfer* self) {
    if (self->response_.body.size() + count > LargestBody) return 0;
    self->response_.body.append(bytes, count);
    return count;
  }

  CURL* easy_;
  curl_slist* headers_ = nullptr;
  HttpResponse response_;
  std::atomic<bool> hasEnded_ = false;
};

// Runs the transfers on a thread of its own, so that a TLS handshake never holds up a frame.
// It keeps connections open between requests.
class Worker {
 public:
  Worker() : multi_(curl_multi_init()), thread_([this] { Run(); }) {}
  Worker(const Worker&) = delete;
  ~Worker() = delete;

  // Made on first use, as setting up TLS would slow the launch, and anew in a forked child, which has no
  // thread. It is never destroyed, as a task may end after the statics, but it stops before the TLS library's
  // own end.
  static Worker& Instance() {
    if (owner != getpid()) {
      if (!worker) curl_global_init(CURL_GLOBAL_DEFAULT);
      worker = new Worker;
      owner = getpid();
      // A child that inherits this leaves its parent's worker, and the lock that it may hold, alone.
      std::atexit([] {
        if (owner == getpid()) worker->Stop();
      });
    }
    return *worker;
  }

  void Start(const std::shared_ptr<Transfer>& transfer) {
    Change([&] { starting_.push_back(transfer); });
  }
  void Cancel(const std::shared_ptr<Transfer>& transfer) {
    Change([&] { cancelled_.push_back(transfer); });
  }

  void Stop() {
    Change([&] { isStopping_ = true; });
    if (thread_.joinable()) thread_.join();
  }

  void WaitFor(const Transfer& transfer) {
    std::unique_lock lock(mutex_);
    ended_.wait(lock, [&] { return transfer.HasEnded() || isStopping_; });
  }

 private:
  void Change(const std::function<void()>& change) {
    {
      const std::scoped_lock lock(mutex_);
      change();
    }
    curl_multi_wakeup(multi_);
  }

  void Run() {
    std::map<CURL*, std::shared_ptr<Transfer>> running;
    for (;;) {
      {
        const std::scoped_lock lock(mutex_);
        if (isStopping_) break;
        for (const auto& transfer : std::exchange(starting_, {})) {
          curl_multi_add_handle(multi_, transfer->Handle());
          running.emplace(transfer->Handle(), transfer);
        }
        for (const auto& transfer : std::exchange(cancelled_, {})) {
          if (running.erase(transfer->Handle())) curl_multi_remove_handle(multi_, transfer->Handle());
        }
      }
      int count = 0;
      curl_multi_perform(multi_, &count);
      bool hasEnded = false;
      while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
        if (message->msg != CURLMSG_DONE) continue;
        const auto found = running.find(message->easy_handle);
        if (found == running.end()) continue;
        // The message does not outlive the removal of its handle.
        const CURLcode result = message->data.result;
        const std::shared_ptr<Transfer> transfer = found->second;
        running.erase(found);
        curl_multi_remove_handle(multi_, transfer->Handle());
        {
          const std::scoped_lock lock(mutex_);
          transfer->End(result);
        }
        hasEnded = true;
      }
      if (hasEnded) ended_.notify_all();
      curl_multi_poll(multi_, nullptr, 0, 1000, nullptr);
    }
    for (const auto& [handle, transfer] : running) curl_multi_remove_handle(multi_, handle);
    ended_.notify_all();
  }

  static inline Worker* worker = nullptr;
  static inline pid_t owner = 0;

  CURLM* multi_;
  std::mutex mutex_;
  std::condition_variable ended_;
  std::vector<std::shared_ptr<Transfer>> starting_, cancelled_;
  bool isStopping_ = false;
  std::thread thread_;
};

// Stops a transfer whose task is dropped before it ends.
class Running {
 public:
  explicit Running(std::shared_ptr<Transfer> transfer) : transfer_(std::move(transfer)) {
    Worker::Instance().Start(transfer_);
  }
  Running(const Running&) = delete;
  ~Running() {
    if (!transfer_->HasEnded()) Worker::Instance().Cancel(transfer_);
  }

 private:
  std::shared_ptr<Transfer> transfer_;
};

}  // namespace

Policy& CurrentPolicy() {
  static Policy policy;
  return policy;
}

Task<HttpResponse> Send(HttpRequest request) {
  co_await NextFrame();
  // What the request tells of must be on the disk before it goes.
  Files::DoDeferred();
  const Policy& policy = CurrentPolicy();
  if (policy.isOffline() || (policy.isLoopbackOnly && !IsLoopback(request.url))) {
    co_return HttpResponse{.error = "The network is unreachable"};
  }
  if (const double latency = policy.latency ? policy.latency(request.url) : 0; latency > 0) {
    const bool timesOut = request.timeoutSeconds > 0 && latency >= request.timeoutSeconds;
    co_await WaitSeconds(timesOut ? request.timeoutSeconds : latency);
    if (timesOut) co_return HttpResponse{.error = curl_easy_strerror(CURLE_OPERATION_TIMEDOUT)};
  }

  const auto transfer = std::make_shared<Transfer>(request);
  const Running running(transfer);
  if (policy.isLockstep) Worker::Instance().WaitFor(*transfer);
  co_await WaitUntil([&transfer] { return transfer->HasEnded(); });
  co_return transfer->TakeResponse();
}

}  // namespace engine::Http
