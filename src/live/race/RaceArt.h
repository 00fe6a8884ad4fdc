#pragma once

#include "core/Prelude.h"

// The pictures that the race's screens and the profile share. A number with no picture shows nothing.
namespace RaceArt {

// The sprite of an avatar, counted from 1.
std::string AvatarOf(int avatar);
void ShowAvatar(const Ref<Image>& image, int avatar);
void ShowMedal(const Ref<Image>& image, int medalType);
void ShowLeagueBadge(const Ref<Image>& image, int league);
void ShowSmallLeagueBadge(const Ref<Image>& image, int league);
// What the running race counts: badges or combos.
void ShowPoints(const Ref<Image>& image);
void ShowIfAny(const Ref<Image>& image, const std::string& name);

}  // namespace RaceArt
