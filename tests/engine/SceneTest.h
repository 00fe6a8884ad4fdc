#pragma once

#include <gmock/gmock.h>

#include "engine/Engine.h"

namespace engine {

// Runs the frame loop with no host. A fault that the test did not take fails it.
class SceneTest : public testing::Test {
 protected:
  void TearDown() override {
    Scene::Instance().Clear();
    Clock::SetTimeScale(1);
    EXPECT_EQ(Faults::Count(), 0) << TakeFault();
  }

  static void RunFrames(int count = 1) {
    while (count-- > 0) Scene::Instance().RunFrame(1.0 / Clock::FramesPerSecond);
  }
  static void RunSeconds(double seconds) {
    RunFrames(static_cast<int>(std::lround(seconds * Clock::FramesPerSecond)));
  }

  static std::string TakeFault() {
    std::string message = Faults::Last();
    Faults::Clear();
    return message;
  }
};

}  // namespace engine
