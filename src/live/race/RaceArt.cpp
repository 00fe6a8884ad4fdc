/*
 * Builds sprite names from avatar, medal and league numbers and hands them to ShowIfAny, which
 * disables the image when no such sprite exists, so an unknown number can't leave an earlier
 * picture showing.
 */
#include "live/race/RaceArt.h"

#include "live/race/WeekendActivityData.h"

namespace RaceArt {

void ShowIfAny(const Ref<Image>& image, const std::string& name) {
  const bool exists = Sprite::Exists(name);
  image->SetEnabled(exists);
  if (exists) image->SetSprite(name);
}

std::string AvatarOf(int avatar) { return fmt::format("Avatar/avatar_{}", avatar); }

void ShowAvatar(const Ref<Image>& image, int avatar) { ShowIfAny(image, AvatarOf(avatar)); }

void ShowMedal(const Ref<Image>& image, int medalType) {
  ShowIfAny(image, fmt::format("BadgeTournament/jiangpai{}", medalType));
}

void ShowLeagueBadge(const Ref<Image>& image, int league) {
  ShowIfAny(image, fmt::format("BadgeTournament/ShowLeague{}", league));
}

void ShowSmallLeagueBadge(const Ref<Image>& image, int league) {
  ShowIfAny(image, fmt::format("BadgeTournament/League{}", league));
}

// Unlike the numbered pictures, this leaves the image's enabled state alone, and a race of type
// None gets the combo picture too.
void ShowPoints(const Ref<Image>& image) {
  image->SetSprite(WeekendActivityData::Get().IsBadgeRace() ? "BadgeTournament/dahuizhang"
                                                            : "BadgeTournament/Commbo");
}

}  // namespace RaceArt
