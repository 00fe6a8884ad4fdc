#include "services/settings/FeedbackMail.h"

#include "core/AppConfig.h"
#include "core/Util.h"
#include "data/save/PlayerData.h"
#include "platform/IDevice.h"

namespace FeedbackMail {
namespace {

constexpr int LinesToWriteOn = 14;

std::string EscapeUrl(std::string_view text) {
  return Strings::Replace(Strings::UrlEscape(text), "%20", "+");
}

std::string GetCurrentTimeZone() { return platform::Get<platform::IDevice>().TimeZoneName(); }

std::string Subject() {
  return fmt::format("{} Feedback --- provider({}) version({}) playerId({})", AppConfig::ContactInfo::Subject,
                     NameOf(Util::GetIapProvider()), AppConfig::Version, PlayerData::Get().Id());
}

std::string Body() {
  platform::IDevice& device = platform::Get<platform::IDevice>();
  const DisplayMode screen = device.Screen();
  const std::vector<std::string> lines{
      "Please don’t delete the important info below!",
      fmt::format("Provider: {}", NameOf(Util::GetIapProvider())),
      fmt::format("version: {}", AppConfig::Version),
      "PlayerId: " + PlayerData::Get().Id(),
      fmt::format("Game Version: {}", AppConfig::BundleVersion),
      "System Info: " + device.OperatingSystem(),
      "Device Info: " + device.Model(),
      "Timezone: " + GetCurrentTimeZone(),
      fmt::format("Screen Resolution: {} x {} @ {}Hz", screen.width, screen.height, screen.hertz),
      "System Language: " + device.LanguageName(),
  };
  return "My suggestion is: " + std::string(LinesToWriteOn, '\n') + Strings::Join(lines, "\n");
}

}  // namespace

void SendMail() {
  const std::string subject = EscapeUrl(Subject()), body = EscapeUrl(Body());
  Util::OpenURL(fmt::format("mailto:{}?subject={}&body={}", AppConfig::ContactInfo::Email(), subject, body));
  Log::Info("{} {} {}", subject, body, GetCurrentTimeZone());
}

}  // namespace FeedbackMail
