#include "platform/desktop/DesktopDevice.h"

#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/system/Crypto.h"
#include "engine/system/Machine.h"
#include "engine/system/Settings.h"
#include "platform/desktop/StandIn.h"

namespace platform::desktop {

using namespace engine;

// Made up once for each data folder: the machine's own id is nobody's business.
std::string DesktopDevice::UniqueId() {
  if (!uniqueId_.empty()) return uniqueId_;
  const Json stored = LoadState("device")["UniqueId"];
  if (stored.is_string()) return uniqueId_ = stored.get<std::string>();

  const int high = Random::FreshSeed(), low = Random::FreshSeed();
  uniqueId_ = Crypto::Md5(fmt::format("{} {}", high, low));
  SaveState("device", {{"UniqueId", uniqueId_}});
  return uniqueId_;
}

std::string DesktopDevice::OperatingSystem() {
  return Clock::IsVirtual() ? "Virtual" : Machine::OperatingSystem();
}
std::string DesktopDevice::Locale() { return Clock::IsVirtual() ? "en_US" : Machine::Locale(); }

// Any other language goes by its locale.
std::string DesktopDevice::LanguageName() { return Locale().starts_with("en") ? "English" : Locale(); }
std::string DesktopDevice::TimeZoneName() { return Machine::TimeZoneName(); }

// A virtual machine has been up since 1970, so that time skipped on it is time that has truly passed.
int64_t DesktopDevice::vtcUptime() {
  return Clock::IsVirtual() ? Clock::UtcMilliseconds() / 1000 : Machine::UptimeSeconds();
}
std::string DesktopDevice::BootId() { return Clock::IsVirtual() ? "virtual" : Machine::BootId(); }

bool DesktopDevice::IsInternetReachable() { return !Settings::Get<bool>("Desktop.Offline"); }

void DesktopDevice::OpenUrl(const std::string& url) {
  Journal("links", "open", {{"url", url}});
  // Anything else could name a local file or an option of the opener.
  const bool isLink = url.starts_with("https://") || url.starts_with("http://") || url.starts_with("mailto:");
  if (isLink && !Clock::IsVirtual() && Settings::Get<bool>("Desktop.OpenLinks"))
    Machine::Launch({"xdg-open", url});
}

}  // namespace platform::desktop
