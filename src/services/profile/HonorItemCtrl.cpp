#include "services/profile/HonorItemCtrl.h"

#include "data/tables/RaceTables.h"
#include "live/race/RaceArt.h"
#include "live/race/RaceRules.h"
#include "live/race/WeekendActivityData.h"

void HonorItemCtrl::Init(const HonorItemData& data) {
  if (const RankRewardElement* reward =
          GameLogic::GetRankRewardData(WeekendActivityData::Get().Type, data.Rank)) {
    RaceArt::ShowMedal(RankIcon, reward->MedalType);
  }
  const std::string league = GameLogic::GetLegausName(data.League);
  RankText->SetText(data.Rank);
  RaceArt::ShowIfAny(LeagueIcon, "ProfileUI/" + league);
  LeagueName->SetText(league);
  ShowGetName->SetText(data.GetShowTime());
}
