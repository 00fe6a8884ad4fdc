/*
 * Pairs the store editions with their names; Names is indexed by the enum's value, so both lists
 * must keep the same order.
 */
#pragma once

#include <string_view>

// The store edition.
enum class IapProvider { Apple, GP, Amazon };

constexpr std::string_view NameOf(IapProvider provider) {
  constexpr std::string_view Names[] = {"Apple", "GP", "Amazon"};
  return Names[static_cast<int>(provider)];
}
