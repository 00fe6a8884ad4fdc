#pragma once

#include <string_view>

enum class SocialType { None, Facebook, Apple };

constexpr std::string_view NameOf(SocialType type) {
  return type == SocialType::Facebook ? "Facebook" : type == SocialType::Apple ? "Apple" : "None";
}
