#include "services/notifications/Notification.h"

#include "core/Util.h"
#include "platform/INotifications.h"

namespace Corvane::Notification {
namespace {

platform::INotifications& Service() { return platform::Get<platform::INotifications>(); }
bool NeedsPermission() { return Util::GetIapProvider() == IapProvider::Apple; }

}  // namespace

bool IsEnabled() { return !NeedsPermission() || Service().IsAllowed(); }

void Register() {
  if (NeedsPermission()) Service().RequestPermission();
}

void OpenSystemSetting() {
  if (NeedsPermission()) Service().OpenSystemSettings();
}

}  // namespace Corvane::Notification
