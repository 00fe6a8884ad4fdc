#include "services/profile/ProfileUIModule.h"

#include "live/race/RaceArt.h"
#include "live/race/WeekendActivityData.h"
#include "progression/tutorial/GuideModule.h"
#include "progression/tutorial/TutorialRules.h"
#include "services/profile/ChangeNickNameModule.h"

void ProfileUIModule::OnOpen() {
  constexpr float OpeningSeconds = 0.42f;
  IsCanCtrl = false;
  WeekendActivityData::Get().ChangeGetNewNonorType(false, /*refresh=*/true);
  RefreshAvatarData();
  RefreshBestHonor();
  RefreshHonorList();
  AddLisner();
  DOTimer::Delay(this, "wiaguide", OpeningSeconds, [this] { OnSettled(); });
}

void ProfileUIModule::RefreshAvatarData() {
  const WeekendActivityData& race = WeekendActivityData::Get();
  RaceArt::ShowAvatar(View->ShowAvatarIcon, race.PLayerAvatarIndex);
  View->ShowName->SetText(race.PlayerName);
}

void ProfileUIModule::RefreshBestHonor() {
  const std::optional<HonorItemData>& best = WeekendActivityData::Get().BestHonorData;
  View->BestRank->Parent()->SetActive(best.has_value());
  View->effectlight->SetActive(best.has_value());
  if (!best) return RaceArt::ShowIfAny(View->BestHonorIcon, "BadgeTournament/ShowNoneLeague");
  View->BestRank->SetText(best->Rank);
  RaceArt::ShowLeagueBadge(View->BestHonorIcon, best->League);
}

void ProfileUIModule::RefreshHonorList() {
  const std::vector<HonorItemData>& honors = WeekendActivityData::Get().GetHonorList();
  View->ShowNoneHonorPanel->SetActive(honors.empty());
  View->ItemParnet->Parent()->SetActive(!honors.empty());
  auto newest = honors.rbegin();
  for (const auto& item : Populate(View->ItemParnet, View->Item, honors.size())) item->Init(*newest++);
}

void ProfileUIModule::AddLisner() {
  View->ChangeNameBtn->OnClick(this, [this] {
    if (IsCanCtrl) GetModule<ChangeNickNameModule>()->StartModule();
  });
  View->Close->OnClick(this, [this] {
    if (IsCanCtrl) Close();
  });
}

void ProfileUIModule::OnSettled() {
  IsCanCtrl = true;
  if (GameLogic::CheckGuideChangeNickNameCanShow()) OpenChangeNickNameGuide(nullptr);
}

void ProfileUIModule::OpenChangeNickNameGuide(Action over) {
  GetModule<GuideModule>()->StartModule(GuideKind::ChangeNickName);
  if (over) GetModule<GuideModule>()->SetAction(std::move(over));
}
