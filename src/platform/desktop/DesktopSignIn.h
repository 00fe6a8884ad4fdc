#pragma once

namespace platform::desktop {

// Both providers ask for an account name, which alone identifies the account, and keep their session on disk.
// Apple's exists in the Apple edition only. "Desktop.<service>.Revoked" ends a session from outside.
void InstallSignIn();

}  // namespace platform::desktop
