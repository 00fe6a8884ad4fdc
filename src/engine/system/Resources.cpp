#include "engine/system/Resources.h"

#include "engine/base/Error.h"

namespace engine::Resources {
namespace {
Path overlay;
}

Path Locate(std::string_view path) {
  if (!overlay.empty() && Files::Exists(overlay / path)) return overlay / path;
  return Files::InstallFolder() / "resources" / path;
}

bool Exists(std::string_view path) { return Files::Exists(Locate(path)); }

std::string Read(std::string_view path) {
  const Path file = Locate(path);
  if (!Files::Exists(file)) throw Error("there is no resource {}", path);
  return Files::Read(file);
}

Task<std::string> ReadAsync(std::string path) { co_return Read(path); }

void SetOverlay(Path folder) { overlay = std::move(folder); }

}  // namespace engine::Resources
