#pragma once

#include "core/Prelude.h"

namespace drive {

// Watches a run and adds what it finds to a file, a line each:
//   screen NAME    one that is registered
//   reached NAME   it came up in play
//   flaw TEXT      see Flaws.h
class Inspector : public Object {
 public:
  explicit Inspector(Path report);

  // Once a script has opened a screen directly, what follows proves nothing about the way there.
  void StopCountingScreens() { countsScreens_ = false; }

 private:
  void OnFrame();
  void NoteScreens();
  void NoteFlaws();
  void Note(const std::string& line);

  Path report_;
  std::set<std::string> noted_;
  std::set<std::string> lastFlaws_;
  bool countsScreens_ = true;
};

}  // namespace drive
