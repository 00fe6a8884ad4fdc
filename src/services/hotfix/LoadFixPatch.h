#pragma once

#include "services/hotfix/AdditionalBridge.h"

// A patch file is the patch followed by its Ed25519 signature, which "Keys.PatchPublic" (Base64) must verify.
// Failures are only logged.
namespace LoadFixPatch {

// Hands the stored patch, if it is authentic, to the patch machine.
void LoadFixFile();
// Fetches the server's patch if it differs; it takes effect at the next start.
void DownLoadFixFile();

}  // namespace LoadFixPatch
