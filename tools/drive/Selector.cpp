/*
 * Turns a script's word into scene nodes. The constructor cuts the ordinal off the last name,
 * Candidates finds the matches for the rest by path or by text, and Nodes or Target applies the
 * ordinal at the end. Nodes counts all matches, while Target counts only what its filters leave,
 * so the same #2 can mean different nodes.
 */
#include "drive/Selector.h"

#include "drive/Sight.h"

namespace drive {
namespace {

using NodeList = std::vector<Ref<Node>>;

// Shortens the name in place and returns its number: "Item#2" becomes "Item" and 2. Without digits
// after the last # the name stays whole and the answer is 0, so a written #0 has to throw to keep
// the two apart.
size_t CutOrdinal(std::string& name) {
  const size_t hash = name.rfind('#');
  if (hash == name.npos || !Strings::IsDigits(name.substr(hash + 1))) return 0;
  const size_t ordinal = Strings::Parse<size_t>(name.substr(hash + 1)).value_or(0);
  if (ordinal == 0) throw Error("expected a count from 1 in \"{}\"", name);
  name.erase(hash);
  return ordinal;
}

NodeList Pick(NodeList nodes, size_t ordinal) {
  if (ordinal == 0) return nodes;
  return ordinal <= nodes.size() ? NodeList{nodes[ordinal - 1]} : NodeList{};
}

NodeList NamedInside(const NodeList& tops, const std::string& name) {
  NodeList found;
  for (const Ref<Node>& top : tops) {
    for (const Ref<Node>& node : Sight::ActiveNodes(top)) {
      // Tops may lie inside one another, and then the same node is met more than once.
      if (node->Name() == name && std::ranges::count(found, node) == 0) found.push_back(node);
    }
  }
  return found;
}

// The frontmost first, as that is the one a player would mean.
NodeList Showing(const std::string& pattern) {
  NodeList found;
  for (const Ref<Text>& text : Sight::Texts()) {
    if (TextMatches(text->PlainText(), pattern)) found.insert(found.begin(), text->GetNode());
  }
  return found;
}

bool MatchesWildcards(std::string_view text, std::string_view pattern) {
  const size_t star = pattern.find('*');
  if (star == pattern.npos) return text == pattern;
  if (!text.starts_with(pattern.substr(0, star))) return false;
  // Lets the star swallow ever more characters: for "abc" against "a*c", "bc" fails to match "c",
  // then "c" does.
  for (size_t rest = star; rest <= text.size(); ++rest) {
    if (MatchesWildcards(text.substr(rest), pattern.substr(star + 1))) return true;
  }
  return false;
}

}  // namespace

Selector::Selector(Arguments& arguments) : word_(arguments.TakeWord("a name or a quoted text")) {
  // In a quoted text a # is an ordinary character.
  if (!word_.isQuoted) ordinal_ = CutOrdinal(word_.text);
}

NodeList Selector::Candidates() const {
  if (word_.isQuoted) {
    // A name with a space in it has to be quoted too.
    if (NodeList labels = Showing(word_.text); !labels.empty()) return labels;
    return NamedInside({Scene::Instance().Root()}, word_.text);
  }
  NodeList nodes{Scene::Instance().Root()};
  for (std::string name : Strings::Split(word_.text, '/')) {
    const size_t ordinal = CutOrdinal(name);
    nodes = Pick(NamedInside(nodes, name), ordinal);
  }
  return nodes;
}

NodeList Selector::Nodes() const { return Pick(Candidates(), ordinal_); }

Ref<Node> Selector::FirstNode() const {
  const NodeList nodes = Nodes();
  if (nodes.empty()) throw Error("no \"{}\" is showing", word_.text);
  return nodes.front();
}

Ref<Node> Selector::Target() const {
  NodeList nodes = Candidates();
  std::erase_if(nodes, [](const Ref<Node>& node) { return !Sight::TapPoint(node); });
  // Other nodes drop out only if a control is left, so a plain label can still be the target.
  if (std::ranges::any_of(nodes, Sight::IsControl)) std::erase_if(nodes, std::not_fn(Sight::IsControl));
  nodes = Pick(std::move(nodes), ordinal_);
  return nodes.empty() ? nullptr : nodes.front();
}

Ref<Node> Selector::RequireTarget() const {
  if (const Ref<Node> target = Target()) return target;
  const Ref<Node> node = FirstNode();
  // Reached when, say, the first of three nodes is covered and #3 is asked for: the third is
  // reachable, but only two are left to count.
  if (Sight::TapPoint(node)) throw Error("fewer than {} of \"{}\" are within reach", ordinal_, word_.text);
  throw Error("{}", Sight::WhyUnreachable(node));
}

bool TextMatches(std::string_view text, std::string_view pattern) {
  const auto squeezed = [](std::string_view words) { return Strings::Join(Strings::Words(words), " "); };
  return MatchesWildcards(squeezed(text), squeezed(pattern));
}

std::vector<std::string> SelectorsOf(const NodeList& targets) {
  std::map<std::string, int> seen;
  std::vector<std::string> selectors;
  for (const Ref<Node>& node : targets) {
    const int ordinal = ++seen[node->Name()];
    selectors.push_back(ordinal == 1 ? node->Name() : fmt::format("{}#{}", node->Name(), ordinal));
  }
  return selectors;
}

}  // namespace drive
