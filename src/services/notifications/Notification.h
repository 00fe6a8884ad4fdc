#pragma once

// The system's permission. Only Apple's asks for one; elsewhere it always holds.
namespace Notification {

bool IsEnabled();
void Register();
void OpenSystemSetting();

}  // namespace Notification
