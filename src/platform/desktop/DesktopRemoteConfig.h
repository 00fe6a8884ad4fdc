#pragma once

#include "platform/IRemoteConfig.h"

namespace platform::desktop {

// Delivers the values of a file in the config folder.
class DesktopRemoteConfig : public IRemoteConfig {
 public:
  // "KEY=VALUE", over the file's values from now on. A value that is not JSON is a text.
  void Override(std::string_view assignment);

  void SetCustomUserId(const std::string& id) override { userId_ = id; }
  void Fetch(const engine::Json& user, const engine::Json& app,
             std::function<void(const Response&)> answer) override;
  const engine::Json& Values() const override { return values_; }

 private:
  std::string userId_;
  engine::Json values_ = engine::Json::object();
  engine::Json overrides_ = engine::Json::object();
};

}  // namespace platform::desktop
