/*
 * Fills one row of the race's list, which may be a player, a divider between zones or an empty
 * gap. Init sets the visibility for all three kinds from the data, and only a player goes on to
 * ShowPlayer.
 */
#include "live/race/BadgeItemCtrl.h"

#include "live/race/MedalRaceModule.h"
#include "live/race/RaceArt.h"
#include "live/race/RaceRules.h"
#include "live/race/WeekendActivityData.h"
#include "services/profile/ChangeNickNameModule.h"

void BadgeItemCtrl::Init(const BadgeItemData& data) {
  isOwn_ = data.IsOwn();
  // The climb changes a row's height and hides its canvas group, so both are put back to normal
  // whenever a row is filled.
  SetHeight(Height);
  CanvasGroup->SetActive(data.IsPlayer());
  CanvasGroup->SetAlpha(1);
  Slid->SetActive(!data.IsPlayer() && !data.Name.empty());
  if (!data.IsPlayer()) return ShowDivider(data.Name);
  ShowPlayer(data);
}

void BadgeItemCtrl::ShowDivider(const std::string& picture) {
  RaceArt::ShowIfAny(Slid, "BadgeTournament/" + picture);
  // A divider's name doubles as the name of its picture; "shang" marks the promotion zone and any
  // other name the demotion zone.
  SlidText->SetText(picture == "shang" ? "PROMOTION ZONE" : "DEMOTION ZONE");
}

void BadgeItemCtrl::ShowPlayer(const BadgeItemData& data) {
  constexpr int PlainestMedal = 4;
  RankText->SetText(data.Rank);
  BadgeImage->SetActive(data.Rank <= Race::LastRankWithMedal);
  // The clamp keeps the medal number between 1 and 4: rank 2 gets medal 2, rank 9 gets medal 4.
  RaceArt::ShowMedal(BadgeImage, std::clamp(data.Rank, 1, PlainestMedal));
  GetCardTransform->SetActive(data.Rank <= Race::LastRankWithCard);

  RaceArt::ShowAvatar(Icon, data.AvatarNameIndex);
  Name->SetText(data.Name);
  RaceArt::ShowPoints(MedalImageIcon);
  BadgeCounText->SetText(data.BadgeCount);
  ShowRewardText->SetText(GameLogic::GetRankGoldData(WeekendActivityData::Get().Type, data.Rank).second);
}

void BadgeItemCtrl::OnTapped() const {
  if (isOwn_) GetModule<ChangeNickNameModule>()->StartModule();
  GetModule<MedalRaceModule>()->CloseShowReward();
}
