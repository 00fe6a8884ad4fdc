#pragma once

#include "pack/Content.h"

namespace pack {

// Writes the encrypted tables and blocks of maps, as table group 0. Needs the settings, for the key.
void WriteResources(const Content& content, const Path& resourcesFolder);

}  // namespace pack
