/*
 * Lists the sign-in providers and the names used for them in texts and logs.
 */
#pragma once

#include <string_view>

enum class SocialType { None, Facebook, Apple };

constexpr std::string_view NameOf(SocialType type) {
  switch (type) {
    case SocialType::Facebook: return "Facebook";
    case SocialType::Apple: return "Apple";
    default: return "None";
  }
}
