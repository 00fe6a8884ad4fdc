#pragma once

#include "engine/system/Files.h"

namespace engine {

// Removes its folder, with all that it holds, when it goes out of scope.
class ThrowAwayFolder {
 public:
  explicit ThrowAwayFolder(Path folder = Files::MakeTemporaryFolder()) : folder_(std::move(folder)) {}
  ThrowAwayFolder(const ThrowAwayFolder&) = delete;
  ThrowAwayFolder& operator=(const ThrowAwayFolder&) = delete;

  ~ThrowAwayFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  const Path& Get() const { return folder_; }

 private:
  Path folder_;
};

}  // namespace engine
