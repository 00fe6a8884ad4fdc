#pragma once

#include <functional>
#include <string>

#include "engine/system/Json.h"
#include "platform/Services.h"

namespace platform {

class IRemoteConfig {
 public:
  enum class Origin { Default, Cached, Remote };
  struct Response {
    Origin origin = Origin::Default;
    std::string assignmentId;
  };

  virtual ~IRemoteConfig() = default;

  virtual void SetCustomUserId(const std::string& id) = 0;
  // May throw, and may never answer.
  virtual void Fetch(const engine::Json& user, const engine::Json& app,
                     std::function<void(const Response&)> answer) = 0;
  // An object of all that the last answer delivered.
  virtual const engine::Json& Values() const = 0;
};

}  // namespace platform
