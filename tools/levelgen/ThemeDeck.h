#pragma once

#include <string_view>
#include <vector>

#include "levelgen/Dice.h"
#include "levelgen/Theme.h"

namespace levelgen {

// Deals every theme about equally often, and none twice within fifty deals.
class ThemeDeck {
 public:
  ThemeDeck(const std::vector<Theme>& themes, Dice& dice);

  const Theme& Deal();
  const Theme& Deal(std::string_view title);

 private:
  const Theme& Take(std::vector<const Theme*>::iterator card);

  Dice& dice_;
  std::vector<const Theme*> cards_;
};

}  // namespace levelgen
