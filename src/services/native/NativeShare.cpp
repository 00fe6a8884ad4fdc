#include "services/native/NativeShare.h"

#include "core/Util.h"
#include "platform/IShareSheet.h"
#include "services/native/NativeUtil.h"

namespace NativeShare {
namespace {

AnyTask sharing;

// A share under way; one that a restart has cut short no longer counts.
bool isProcessing() { return sharing.IsPending(); }

Task<> ShareWithScreenShot(std::string Subject, std::string ShareMessage, bool screenShot) {
  const std::string screenShotPath = screenShot ? co_await ScreenShot(/*IsScreenShot=*/true, "") : "";
  ShareAndroid(Subject, ShareMessage, NativeUtil::StorePageUrl(Util::GetIapProvider()), screenShotPath);
}

}  // namespace

void Share(const std::string& Subject, const std::string& ShareMessage, bool screenShot) {
  Log::Info("<color=green>NativeShare-->Share</color> {} {}", Subject, ShareMessage);
  if (!isProcessing()) sharing = ShareWithScreenShot(Subject, ShareMessage, screenShot);
}

void ShareAndroid(const std::string& Subject, const std::string& ShareMessage, const std::string& Url,
                  const std::string& screenShotPath) {
  platform::Get<platform::IShareSheet>().Share(
      {.title = Subject, .text = ShareMessage + '\n' + Url, .type = "image/png", .stream = screenShotPath});
}

Task<std::string> ScreenShot(bool IsScreenShot, std::string defaultScreenShotPath) {
  co_await EndOfFrame();
  const Path file = Files::DataFolder() / (IsScreenShot ? "ScreenShot.png" : defaultScreenShotPath);
  if (IsScreenShot) Screenshot::Save(file);
  co_return file.string();
}

}  // namespace NativeShare
