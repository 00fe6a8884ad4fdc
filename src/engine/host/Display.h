#pragma once

namespace engine {

struct DisplayMode {
  int width = 0;
  int height = 0;
  int hertz = 0;

  // The desktop's while a window is open, else the canvas at the frame rate.
  static DisplayMode Current();
};

}  // namespace engine
