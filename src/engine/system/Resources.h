#pragma once

#include <string>
#include <string_view>

#include "engine/base/Task.h"
#include "engine/system/Files.h"

// The read-only files that ship beside the program, by their path from the resources folder.
namespace engine::Resources {

Path Locate(std::string_view path);
bool Exists(std::string_view path);
// Throws when there is none.
std::string Read(std::string_view path);
// Resources are small and local, so this is done before it returns and costs no frame.
Task<std::string> ReadAsync(std::string path);

// Files in `folder` take the place of those that ship; an empty path ends that.
void SetOverlay(Path folder);

}  // namespace engine::Resources
