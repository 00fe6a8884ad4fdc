#pragma once

#include "core/Prelude.h"

// A pop-up that shows by itself, under its name in the table "PopupOrder".
struct AutomaticPopup {
  std::string_view name;
  bool (*isDue)();
  // Runs `next` when the chain may go on.
  void (*show)(Action next);

  // Null for a name that is not known.
  static const AutomaticPopup* Find(std::string_view name);
};
