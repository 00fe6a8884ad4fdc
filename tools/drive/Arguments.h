#pragma once

#include "core/Prelude.h"

namespace drive {

struct Word {
  std::string text;
  bool isQuoted = false;
};

// The words of one line of a script, taken from the left. A missing or malformed one throws Error.
class Arguments {
 public:
  // Double quotes hold spaces together, with \" \\ and \n inside. A word that begins with # starts a comment.
  explicit Arguments(std::string_view line);

  bool IsEmpty() const { return next_ == words_.size(); }
  bool NextIsNumber() const;

  // `what` names the word in the error.
  Word TakeWord(std::string_view what);
  std::string Take(std::string_view what) { return TakeWord(what).text; }
  // Takes the next word only if it is this one.
  bool TakeIf(std::string_view keyword);
  double TakeNumber(std::string_view what);
  int TakeInt(std::string_view what);
  // "90", "2 days", "1 hour", "5 minutes", as seconds.
  double TakeDuration();
  // A quoted word is a string; any other is JSON if it can be.
  Json TakeValue(std::string_view what);
  void ExpectEnd() const;

 private:
  std::vector<Word> words_;
  size_t next_ = 0;
};

// "540x960"
struct ImageSize {
  int width = Screenshot::DefaultWidth;
  int height = Screenshot::DefaultHeight;

  static ImageSize Parse(std::string_view text);
};

}  // namespace drive
