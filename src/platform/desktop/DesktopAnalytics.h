#pragma once

namespace platform::desktop {

// Each of these services only appends its calls to its journal: nothing leaves the machine.
void InstallAnalytics();

}  // namespace platform::desktop
