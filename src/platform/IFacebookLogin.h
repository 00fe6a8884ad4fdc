#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Task.h"
#include "engine/system/Json.h"
#include "platform/Services.h"

namespace platform {

// The social network's login; its start-up and app events are ISocialEvents.
class IFacebookLogin {
 public:
  virtual ~IFacebookLogin() = default;

  // Told when the service's own screens hide the game, and when it shows again.
  virtual void SetHideGameHandler(std::function<void(bool isGameShown)> handler) = 0;
  virtual bool IsLoggedIn() = 0;
  // Answers the error's text; empty also when the player cancelled.
  virtual engine::Task<std::string> LogInWithReadPermissions(std::vector<std::string> permissions) = 0;
  // An object, which lacks the fields asked for when the query failed.
  virtual engine::Task<engine::Json> Query(std::string path) = 0;
  virtual void LogOut() = 0;
};

}  // namespace platform
