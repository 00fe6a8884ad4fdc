#pragma once

#include "drive/Arguments.h"

namespace drive {

// How a script points at something: NAME, "A/B" for a B anywhere inside an A, NAME#2 for the second, or a
// quoted text, in which * stands for anything.
class Selector {
 public:
  explicit Selector(Arguments& arguments);

  // Active, whether or not they can be seen or reached.
  std::vector<Ref<Node>> Nodes() const;
  // The first of them; throws when there is none.
  Ref<Node> FirstNode() const;
  // The one that a tap would reach, or empty. Controls come before other nodes of the same name.
  Ref<Node> Target() const;
  // Throws, saying what is in the way.
  Ref<Node> RequireTarget() const;

 private:
  std::vector<Ref<Node>> Candidates() const;

  Word word_;
  // Of the last name, from 1; 0 when the script gave none.
  size_t ordinal_ = 0;
};

// Any run of white space equals any other, so a line break needs no mention.
bool TextMatches(std::string_view text, std::string_view pattern);
// Names by which a script can tap them: the second "Item" is "Item#2".
std::vector<std::string> SelectorsOf(const std::vector<Ref<Node>>& targets);

}  // namespace drive
