#pragma once

namespace platform::desktop {

// Notifications, the tracking question, review, sharing and the patch machine.
void InstallSystemServices();

}  // namespace platform::desktop
