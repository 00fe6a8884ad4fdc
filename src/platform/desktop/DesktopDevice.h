/*
 * Answers questions about the machine and, while the clock is virtual, replaces several of its
 * answers with fixed ones.
 */
#pragma once

#include "platform/IDevice.h"

namespace platform::desktop {

class DesktopDevice : public IDevice {
 public:
  std::string UniqueId() override;
  std::string Model() override { return "Desktop"; }
  std::string OperatingSystem() override;
  std::string Locale() override;
  std::string LanguageName() override;
  std::string TimeZoneName() override;
  engine::DisplayMode Screen() override { return engine::DisplayMode::Current(); }
  int64_t vtcUptime() override;
  std::string BootId() override;
  bool IsInternetReachable() override;
  void OpenUrl(const std::string& url) override;

 private:
  // Empty until UniqueId is first asked, then spares further reads of the state.
  std::string uniqueId_;
};

}  // namespace platform::desktop
