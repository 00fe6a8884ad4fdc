#include "engine/net/Http.h"

#include <memory>

#include <curl/curl.h>
#include <fmt/format.h>

namespace engine::Http {
namespace {

constexpr size_t LargestBody = 64 << 20;

// Made on first use, as setting up TLS would slow the launch. It keeps connections open between requests.
CURLM* Multi() {
  static CURLM* const multi = (curl_global_init(CURL_GLOBAL_DEFAULT), curl_multi_init());
  return multi;
}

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

class Transfer {
 public:
  explicit Transfer(const HttpRequest& request) : multi_(Multi()), easy_(curl_easy_init()) {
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
    curl_multi_add_handle(multi_, easy_);
  }
  Transfer(const Transfer&) = delete;
  ~Transfer() {
    curl_multi_remove_handle(multi_, easy_);
    curl_easy_cleanup(easy_);
    curl_slist_free_all(headers_);
  }

  // Moves every transfer on; answers whether this one has ended.
  bool Poll() {
    int count = 0;
    curl_multi_perform(multi_, &count);
    while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
      Transfer* transfer = nullptr;
      curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
      transfer->End(message->data.result);
    }
    return hasEnded_;
  }

  void Block() {
    while (!Poll()) curl_multi_poll(multi_, nullptr, 0, 50, nullptr);
  }

  HttpResponse TakeResponse() { return std::move(response_); }

 private:
  static size_t Receive(const char* bytes, size_t, size_t count, Transfer* self) {
    if (self->response_.body.size() + count > LargestBody) return 0;
    self->response_.body.append(bytes, count);
    return count;
  }

  void End(CURLcode result) {
    long status = 0;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    response_.status = static_cast<int>(status);
    if (result != CURLE_OK) {
      response_.error = curl_easy_strerror(result);
    } else if (status / 100 != 2) {
      response_.error = fmt::format("HTTP status {}", status);
    }
    hasEnded_ = true;
  }

  CURLM* multi_;
  CURL* easy_;
  curl_slist* headers_ = nullptr;
  HttpResponse response_;
  bool hasEnded_ = false;
};

}  // namespace

Policy& CurrentPolicy() {
  static Policy policy;
  return policy;
}

Task<HttpResponse> Send(HttpRequest request) {
  co_await NextFrame();
  const Policy& policy = CurrentPolicy();
  if (policy.isOffline() || (policy.isLoopbackOnly && !IsLoopback(request.url))) {
    co_return HttpResponse{.error = "The network is unreachable"};
  }
  if (const double latency = policy.latency ? policy.latency(request.url) : 0; latency > 0) {
    const bool timesOut = request.timeoutSeconds > 0 && latency >= request.timeoutSeconds;
    co_await WaitSeconds(timesOut ? request.timeoutSeconds : latency);
    if (timesOut) co_return HttpResponse{.error = curl_easy_strerror(CURLE_OPERATION_TIMEDOUT)};
  }

  Transfer transfer(request);
  if (policy.isLockstep) transfer.Block();
  co_await WaitUntil([&transfer] { return transfer.Poll(); });
  co_return transfer.TakeResponse();
}

}  // namespace engine::Http
