/*
 * Lays a view's XML over the shipped resources, builds the view from it, and plays pointer
 * gestures at it. Each helper runs frames itself, so a test can check the outcome as soon as it
 * returns.
 */
#pragma once

#include "engine/ResourceTest.h"

namespace engine {

// Builds views from text, and works them with the pointer.
class ViewTest : public ResourceTest {
 protected:
  Ref<Node> Show(const std::string& xml) {
    AddResource("views/Test.xml", xml);
    const Ref<Node> root = Views::Instantiate("Test");
    RunFrames();
    return root;
  }

  static void Drag(Vec2 from, Vec2 to, int frames = 10) {
    Input::FeedPointerDown(from);
    for (int i = 1; i <= frames; ++i) {
      Input::FeedPointerMove(Lerp(from, to, static_cast<float>(i) / frames));
      RunFrames();
    }
    Input::FeedPointerUp(to);
    RunFrames();
  }
  static void Tap(Vec2 point) { Drag(point, point, 1); }
};

}  // namespace engine
