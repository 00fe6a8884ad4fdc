#pragma once

#include <cstdint>
#include <string>

#include "engine/host/Display.h"
#include "platform/Services.h"

namespace platform {

class IDevice {
 public:
  virtual ~IDevice() = default;

  virtual std::string UniqueId() = 0;
  virtual std::string Model() = 0;
  virtual std::string OperatingSystem() = 0;
  // Such as "en_US".
  virtual std::string Locale() = 0;
  virtual std::string LanguageName() = 0;
  // Of standard time.
  virtual std::string TimeZoneName() = 0;
  virtual engine::DisplayMode Screen() = 0;
  // Whole seconds since boot; -1 when it cannot be told.
  virtual int64_t vtcUptime() = 0;
  // Changes with every boot.
  virtual std::string BootId() = 0;
  virtual bool IsInternetReachable() = 0;
  // A web page, a store page or a mail link.
  virtual void OpenUrl(const std::string& url) = 0;
};

}  // namespace platform
