#include "services/native/NativeShare.h"

#include "core/Util.h"
#include "platform/IShareSheet.h"
#include "services/native/NativeUtil.h"

namespace NativeShare {
namespace {

AnyTask sharing;

Task<> ShareAndroid(std::string subject, std::string message, bool screenShot) {
  std::string picture;
  if (screenShot) picture = co_await ScreenShot(/*IsScreenShot=*/true, "");
  platform::Get<platform::IShareSheet>().Share(
      {.title = subject,
       .text = message + '\n' + NativeUtil::StorePageUrl(Util::GetIapProvider()),
       .type = "image/png",
       .stream = picture});
}

}  // namespace

void Share(const std::string& Subject, const std::string& ShareMessage, bool screenShot) {
  Log::Info("<color=green>NativeShare-->Share</color> {} {}", Subject, ShareMessage);
  if (!sharing.IsPending()) sharing = ShareAndroid(Subject, ShareMessage, screenShot);
}

Task<std::string> ScreenShot(bool IsScreenShot, std::string defaultScreenShotPath) {
  co_await EndOfFrame();
  const Path file = Files::DataFolder() / (IsScreenShot ? "ScreenShot.png" : defaultScreenShotPath);
  if (IsScreenShot) Screenshot::Save(file);
  co_return file.string();
}

}  // namespace NativeShare
