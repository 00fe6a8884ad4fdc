#pragma once

#include "engine/SceneTest.h"
#include "engine/system/ThrowAwayFolder.h"

namespace engine {

// A scene with resources of the test's own, laid over those that ship.
class ResourceTest : public SceneTest {
 protected:
  ResourceTest() { Resources::SetOverlay(folder_.Get()); }
  ~ResourceTest() override { Resources::SetOverlay({}); }

  void AddResource(std::string_view path, std::string_view bytes) const {
    Files::Write(folder_.Get() / path, bytes, Files::Durability::Cached);
  }

 private:
  ThrowAwayFolder folder_;
};

}  // namespace engine
