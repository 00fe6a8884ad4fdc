#pragma once

// The system's permission. Only Apple's asks for one; elsewhere it always holds.
namespace Corvane::Notification {

bool IsEnabled();
void Register();
void OpenSystemSetting();

}  // namespace Corvane::Notification

namespace Notification = Corvane::Notification;
