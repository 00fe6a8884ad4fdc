/*
 * Parses a request body and hands out its members after checking them. Each failed check ends in a
 * Refusal with status 400 that names the member and what was expected.
 */
#include "server/Request.h"

namespace server {
namespace {

constexpr size_t LongestId = 256;

[[noreturn]] void Refuse(std::string_view name, std::string_view expected) {
  throw Refusal(Status::BadRequest, fmt::format("{}: expected {}", name, expected));
}

engine::Json Parse(std::string_view text) {
  try {
    return engine::ParseJson(text);
  } catch (const engine::Error& error) {
    // Turned into a Refusal, since another exception would be answered as the server's own
    // failure.
    throw Refusal(Status::BadRequest, error.what());
  }
}

}  // namespace

Request::Request(std::string_view text, int64_t now) : body_(Parse(text)), now_(now) {
  if (!body_.is_object()) Refuse("the request", "a JSON object");
}

// The reference points into this request's body and lasts no longer than the request.
const engine::Json& Request::Member(std::string_view name) const {
  const engine::Json* member = engine::json::Member(body_, name);
  if (!member) Refuse(name, "a value");
  return *member;
}

std::string Request::Text(std::string_view name) const {
  const engine::Json& member = Member(name);
  if (!member.is_string()) Refuse(name, "a text");
  return member.get<std::string>();
}

std::string Request::Id(std::string_view name) const {
  std::string id = Text(name);
  if (id.empty() || id.size() > LongestId) Refuse(name, fmt::format("1 to {} bytes", LongestId));
  return id;
}

int Request::Number(std::string_view name, int min, int max) const {
  const engine::Json& member = Member(name);
  // Compared as double, so 3,000,000,000 is refused before get<int> could narrow it. A number
  // written as 3.0 is refused too.
  if (!member.is_number_integer() || member.get<double>() < min || member.get<double>() > max) {
    Refuse(name, fmt::format("a whole number from {} to {}", min, max));
  }
  return member.get<int>();
}

}  // namespace server
