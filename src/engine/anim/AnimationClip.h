#pragma once

#include <string>
#include <vector>

#include "engine/anim/Ease.h"
#include "engine/base/Math.h"

namespace engine {

struct Element;

// One state of an animator, as a view file describes it.
struct AnimationClip {
  enum class Property { Offset, Scale, Rotation, Alpha, Tint, Active };

  struct Key {
    float time = 0;
    // Up to four numbers.
    Color value;
    // Of the stretch that ends here.
    Ease ease = Ease::InOutSine;
  };

  struct Track {
    std::string target;
    Property property;
    std::vector<Key> keys;

    Color ValueAt(float time) const;
  };

  struct Event {
    float time = 0;
    std::string name;
    std::string source;
  };

  static AnimationClip From(const Element& element);

  std::string name;
  std::string source;
  float length = 0;
  bool loops = false;
  bool isDefault = false;
  // The state that follows; without one the last pose is held.
  std::string next;
  std::vector<Track> tracks;
  // By time.
  std::vector<Event> events;
};

}  // namespace engine
