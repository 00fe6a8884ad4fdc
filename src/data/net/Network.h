#pragma once

#include "core/Prelude.h"

// The envelope that the game's servers speak: encrypted JSON both ways, over HTTPS.
// A network, HTTP or cipher error fails the task.
class Network {
 public:
  Network(std::string key, std::string serverUrl) : key(std::move(key)), serverUrl(std::move(serverUrl)) {}

  // Answers the plain reply.
  Task<std::string> Send(std::string route, Json request, double timeout) const;
  // Answers the reply's member "result"; null when it has none.
  Task<Json> Ask(std::string route, Json request, double timeout) const;
  static Task<std::string> PostJson(std::string uri, std::string postData, double timeout);
  const std::string& GetServerUrl() const { return serverUrl; }

 private:
  std::string key;
  std::string serverUrl;
};
