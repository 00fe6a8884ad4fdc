#pragma once

#include "core/Prelude.h"

// Turns downloaded creatives into nodes. A creative is data only, and each file is read once:
//
//   {"title": "Fernwick", "color": "#2FAE5B", "emblem": "fern"}
//
// The emblem is one of the sprites in the folder "promotion".
class AdLoader {
 public:
  // With no folder, dots or control characters that could lead elsewhere.
  static bool IsPlainName(std::string_view name);

  // A new root object; empty when the file is missing or malformed.
  Ref<Node> LoadAd(const std::string& adName);

 private:
  struct Creative {
    std::string title;
    Color color;
    Sprite emblem;
  };

  static Creative Read(const std::string& adName);

  std::map<std::string, Creative> adName2GameObj;
};
