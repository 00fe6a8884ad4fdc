#pragma once

#include <functional>
#include <string>

#include "engine/base/Task.h"

namespace engine {

struct HttpRequest {
  std::string url;
  // With a content type it is a POST.
  std::string contentType;
  std::string body;
  // 0 sets no limit.
  double timeoutSeconds = 30;
};

struct HttpResponse {
  // 0 when no answer came.
  int status = 0;
  std::string body;
  // Empty on success.
  std::string error;

  bool IsOk() const { return error.empty(); }
};

namespace Http {

// Ends on a later frame and never throws. The server's certificate is always validated.
Task<HttpResponse> Send(HttpRequest request);

struct Policy {
  // A certificate trusted besides the system's own.
  std::string trustedCertificate;
  std::function<bool()> isOffline = [] { return false; };
  bool isLoopbackOnly = false;
  // Finishes each transfer within its frame, so that a run on the virtual clock repeats exactly.
  bool isLockstep = false;
  // Game seconds by which to hold back the answer from an address.
  std::function<double(const std::string& url)> latency;
};
Policy& CurrentPolicy();

}  // namespace Http
}  // namespace engine
