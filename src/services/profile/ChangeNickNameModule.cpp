#include "services/profile/ChangeNickNameModule.h"

#include "live/race/MedalRaceModule.h"
#include "live/race/RaceArt.h"
#include "live/race/RaceRules.h"
#include "live/race/WeekendActivityData.h"
#include "services/profile/ProfileUIModule.h"

void ChangeNickNameModule::OnOpen() {
  const WeekendActivityData& race = WeekendActivityData::Get();
  View->InputName->SetText(race.PlayerName);
  ChangeIcon(race.PLayerAvatarIndex);
  View->Close->OnClick(this, &ChangeNickNameModule::Close);
  View->RandomBtn->OnClick(this, [this] { View->InputName->SetText(GameLogic::GetRandonName()); });
  View->Confirm->OnClick(this, &ChangeNickNameModule::Confirm);
}

void ChangeNickNameModule::ChangeIcon(int index) {
  NowSelectIndex = index;
  int avatar = 0;
  for (const Ref<AvatarItemCtrl>& item : Populate(View->ItemParent, View->Item, Race::Avatars)) {
    ++avatar;
    RaceArt::ShowAvatar(item->Icon, avatar);
    item->Bg->SetSprite(avatar == index ? "ChangeNickName/xuanzekuang" : "ChangeNickName/putongkuang");
    item->ThisBtn->OnClick(this, [this, avatar] { ChangeIcon(avatar); });
  }
}

void ChangeNickNameModule::Confirm() {
  WeekendActivityData& race = WeekendActivityData::Get();
  race.PLayerAvatarIndex = NowSelectIndex;
  race.PlayerName = View->InputName->GetText();
  if (const int own = OwnRowIndex(race.MedaDataList); own >= 0) {
    race.MedaDataList[own].Name = race.PlayerName;
    race.MedaDataList[own].AvatarNameIndex = NowSelectIndex;
  }
  race.Save();

  if (const auto screen = GetModule<MedalRaceModule>(); screen->IsLoaded()) screen->RefreshAllItem();
  if (const auto profile = GetModule<ProfileUIModule>(); profile->IsLoaded()) profile->RefreshAvatarData();
  Close();
}
