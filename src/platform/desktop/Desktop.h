#pragma once

namespace platform::desktop {

// Puts a stand-in behind every service's interface.
void InstallAll();

}  // namespace platform::desktop
