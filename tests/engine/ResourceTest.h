#pragma once

#include "engine/SceneTest.h"

namespace engine {

// A scene with resources of the test's own, laid over those that ship.
class ResourceTest : public SceneTest {
 protected:
  ResourceTest() { Resources::SetOverlay(folder_); }
  ~ResourceTest() override {
    Resources::SetOverlay({});
    std::filesystem::remove_all(folder_);
  }

  void AddResource(std::string_view path, std::string_view bytes) const {
    Files::Write(folder_ / path, bytes, Files::Durability::Cached);
  }

 private:
  Path folder_ = Files::MakeTemporaryFolder();
};

}  // namespace engine
