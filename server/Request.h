#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/system/Json.h"

namespace server {

enum class Status { Ok = 200, BadRequest = 400, NotFound = 404, Conflict = 409, ServerError = 500 };

// Ends a request that is the caller's fault.
struct Refusal : std::runtime_error {
  Refusal(Status status, const std::string& reason) : std::runtime_error(reason), status(status) {}
  Status status;
};

// The JSON object that a caller sent. Whatever is missing or out of range throws a Refusal, so a route
// reads all that it needs before it changes anything.
class Request {
 public:
  Request(std::string_view text, int64_t now);

  // When it arrived, in milliseconds since 1970 UTC.
  int64_t Now() const { return now_; }
  const engine::Json& Body() const { return body_; }

  const engine::Json& Member(std::string_view name) const;
  std::string Text(std::string_view name) const;
  // A short text that is not empty.
  std::string Id(std::string_view name) const;
  int Number(std::string_view name, int min, int max) const;

 private:
  engine::Json body_;
  int64_t now_;
};

}  // namespace server
