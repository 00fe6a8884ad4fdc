#include "services/native/NativeUtil.h"

#include "core/AppConfig.h"
#include "core/Util.h"
#include "platform/IReview.h"

namespace NativeUtil {
namespace {

platform::IReview& reviewManager() { return platform::Get<platform::IReview>(); }
std::optional<std::string> playReviewInfo;

Task<> PrepareGPRate() {
  try {
    playReviewInfo = co_await reviewManager().RequestReviewFlow();
  } catch (const Error& error) {
    Log::Error("GP _reviewManager.RequestReviewFlow Fail: {}", error.what());
  }
}

Task<> GPRate() {
  Log::Info("GPRate Start");
  if (!playReviewInfo) co_await PrepareGPRate();
  if (!playReviewInfo) co_return;
  Log::Info("GPRate finish prepare");
  try {
    co_await reviewManager().LaunchReviewFlow(*std::exchange(playReviewInfo, std::nullopt));
  } catch (const Error& error) {
    Log::Error("GP _reviewManager.LaunchReviewFlow Fail: {}", error.what());
  }
}

}  // namespace

std::string StorePageUrl(IapProvider store, const std::string& id) {
  const std::string ownId =
      store == IapProvider::Apple ? AppConfig::PackageName::AppleAppId() : AppConfig::PackageName::Of(store);
  return Settings::Text(fmt::format("StorePage.{}", NameOf(store))) +
         Strings::UrlEscape(id.empty() ? ownId : id);
}

void OpenGPStore(const std::string& pStr) { Util::OpenURL(StorePageUrl(IapProvider::GP, pStr)); }
void OpenAmazonStore(const std::string& pStr) { Util::OpenURL(StorePageUrl(IapProvider::Amazon, pStr)); }

void showAppStoreByIdString(const std::string& numStr) {
  if (Util::GetIapProvider() == IapProvider::GP) OpenGPStore(numStr);
  if (Util::GetIapProvider() == IapProvider::Amazon) OpenAmazonStore(numStr);
}

void GoToStore(const std::string& AppleAppId) {
  if (Util::GetIapProvider() != IapProvider::Apple) return DeviceID::OpenStoreOnAndroid();
  Util::OpenURL(StorePageUrl(IapProvider::Apple, AppleAppId));
}

void PrepareRate() {
  if (Util::GetIapProvider() == IapProvider::GP) PrepareGPRate().Detach();
}

void Rate() {
  if (Util::GetIapProvider() == IapProvider::GP) GPRate().Detach();
  if (Util::GetIapProvider() == IapProvider::Amazon) OpenAmazonStore("");
}

}  // namespace NativeUtil

void DeviceID::OpenStoreOnAndroid() { Util::OpenURL(NativeUtil::StorePageUrl(Util::GetIapProvider())); }
