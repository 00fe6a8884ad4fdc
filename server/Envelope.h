#pragma once

#include <string>
#include <string_view>

namespace server {

// A request is {"content": cipher text}; a reply is the bare cipher text.
class Envelope {
 public:
  // Throws when the key or the IV has the wrong length.
  Envelope(std::string key, std::string iv);

  // Throws a Refusal for a body that is no envelope under this key.
  std::string Open(std::string_view body) const;
  std::string Seal(std::string_view reply) const;

 private:
  std::string key_;
  std::string iv_;
};

}  // namespace server
