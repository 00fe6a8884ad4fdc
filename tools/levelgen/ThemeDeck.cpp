#include "levelgen/ThemeDeck.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

namespace levelgen {
namespace {

// A dealt theme goes to the back and the next comes from among this many at the front.
constexpr int Hand = 10;
constexpr int Rest = 50;

}  // namespace

ThemeDeck::ThemeDeck(const std::vector<Theme>& themes, Dice& dice) : dice_(dice) {
  if (std::ssize(themes) < Rest + Hand) {
    throw std::runtime_error(fmt::format("expected {} themes or more, not {}", Rest + Hand, themes.size()));
  }
  for (const Theme& theme : themes) cards_.push_back(&theme);
  dice_.Shuffle(cards_);
}

const Theme& ThemeDeck::Deal() { return Take(cards_.begin() + dice_.Below(Hand)); }

const Theme& ThemeDeck::Deal(std::string_view title) {
  const auto card = std::ranges::find(cards_, title, &Theme::title);
  if (card == cards_.end()) throw std::runtime_error(fmt::format("expected a theme called '{}'", title));
  return Take(card);
}

const Theme& ThemeDeck::Take(std::vector<const Theme*>::iterator card) {
  std::rotate(card, card + 1, cards_.end());
  return *cards_.back();
}

}  // namespace levelgen
