/*
 * Wraps a request in an encrypted JSON envelope, posts it and decrypts the body that comes back.
 * Send copies the address and key into a free coroutine, Ask builds on Send and parses the reply,
 * and PostJson does the bare HTTP work beneath both.
 */
#include "data/net/Network.h"

#include "data/save/SecurityUtil.h"
#include "engine/net/Http.h"

namespace {

// Not a method, so that a request may outlive the client that made it.
Task<std::string> Exchange(std::string url, std::string key, std::string message, double timeout) {
  Log::Info("Send {} {}", url, message);
  // Only the request is wrapped in an object: the reply's body is cipher text as it stands, with
  // no "content" around it.
  const Json envelope{{"content", SecurityUtil::Encrypt(message, key)}};
  const std::string reply =
      SecurityUtil::Decrypt(co_await Network::PostJson(url, DumpJson(envelope), timeout), key);
  Log::Info("Reply {} {}", url, reply);
  co_return reply;
}

}  // namespace

Task<std::string> Network::Send(std::string route, Json request, double timeout) const {
  return Exchange(serverUrl + '/' + route, key, DumpJson(request), timeout);
}

Task<Json> Network::Ask(std::string route, Json request, double timeout) const {
  const Json reply = ParseJson(co_await Send(route, request, timeout));
  json::ExpectObject(reply);
  const Json* result = json::Member(reply, "result");
  co_return result ? *result : Json();
}

Task<std::string> Network::PostJson(std::string uri, std::string postData, double timeout) {
  const HttpResponse response =
      co_await Http::Send({uri, "application/json;charset=utf-8", postData, timeout});
  if (response.IsOk()) co_return response.body;
  Log::Error("PostJson Error: {}", response.error);
  throw Error("Network PostJson Error");
}
