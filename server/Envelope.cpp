#include "server/Envelope.h"

#include "engine/system/Crypto.h"
#include "server/Request.h"

namespace server {

using namespace engine;

Envelope::Envelope(std::string key, std::string iv) : key_(std::move(key)), iv_(std::move(iv)) {
  // A bad key should stop the launch, not look like every caller's mistake.
  Seal("");
}

std::string Envelope::Open(std::string_view body) const {
  const std::string content = Request(body, /*now=*/0).Text("content");
  try {
    return Crypto::AesDecrypt(Crypto::FromBase64(content), key_, iv_);
  } catch (const Error&) {
    throw Refusal(Status::BadRequest, "content: expected cipher text under the network key");
  }
}

std::string Envelope::Seal(std::string_view reply) const {
  return Crypto::ToBase64(Crypto::AesEncrypt(reply, key_, iv_));
}

}  // namespace server
