#pragma once

#include "core/Prelude.h"

// What a cell, a tray button and a letter in flight have in common: a letter on a background.
class LetterTile : public Script {
 public:
  static constexpr std::string_view EmptyBackground = "NullBG";
  static constexpr std::string_view EnteredBackground = "EnterBG";
  static constexpr std::string_view LockedBackground = "LockBG";
  static constexpr std::string_view WrongBackground = "ErrorBG";

  // The empty text hides the letter, or the background.
  void SetIcon(const std::string& letter);
  void SetbgIcon(std::string_view name);

  WIDGET(Text, Icon);
  WIDGET(Image, BG);
};
