#pragma once

#include <span>

#include "devtools/gui/Gui.h"
#include "engine/ui/ToolInput.h"

namespace devtools {

struct Shortcut {
  const char* key;
  void (*act)();
};

// Runs those whose key was released in this frame.
inline void RunShortcuts(std::span<const Shortcut> shortcuts) {
  if (Gui::IsTyping()) return;
  for (const auto& [key, act] : shortcuts) {
    if (Input::IsKeyUp(key)) act();
  }
}

}  // namespace devtools
