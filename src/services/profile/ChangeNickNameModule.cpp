#include "services/profile/ChangeNickNameModule.h"

#include "live/race/MedalRaceModule.h"
#include "live/race/RaceArt.h"
#include "live/race/RaceRules.h"
#include "live/race/WeekendActivityData.h"
#include "services/profile/ProfileUIModule.h"

namespace {

// The limit is in UTF-16 units, of which an emoji takes two; no character is cut in half.
std::string CutToLength(std::string_view name) {
  constexpr int LongestName = 15;
  constexpr char32_t LastOfOneUnit = 0xFFFF;
  std::u32string kept;
  int units = 0;
  for (const char32_t character : Strings::DecodeUtf8(name)) {
    units += character > LastOfOneUnit ? 2 : 1;
    if (units > LongestName) break;
    kept += character;
  }
  return Strings::EncodeUtf8(kept);
}

}  // namespace

// The grid shows them all at once, and decoding them took a third of its first frame. One that fails is
// reported, and the loading goes on.
Task<> ChangeNickNameModule::LoadAssets(SceneType scene) {
  for (int avatar = 1; avatar <= Race::Avatars; ++avatar) {
    if (const std::string name = RaceArt::AvatarOf(avatar); Sprite::Exists(name)) {
      Guarded([&] { Sprite::Load(name).Prepare(); });
    }
  }
  return ScreenModule::LoadAssets(scene);
}

void ChangeNickNameModule::OnOpen() {
  const WeekendActivityData& race = WeekendActivityData::Get();
  View->InputName->Changed.Subscribe(
      this, [this](const std::string& name) { View->InputName->SetText(CutToLength(name)); });
  View->InputName->SetText(race.PlayerName);
  ChangeIcon(race.PLayerAvatarIndex);
  View->Close->OnClick(this, &ChangeNickNameModule::Close);
  View->RandomBtn->OnClick(this, [this] { View->InputName->SetText(GameLogic::GetRandonName()); });
  View->Confirm->OnClick(this, &ChangeNickNameModule::Confirm);
}

void AvatarItemCtrl::Init(int index, int selectindex, ChangeNickNameModule& Module) {
  Selectindex = index;
  RaceArt::ShowAvatar(Icon, index);
  Bg->SetSprite(index == selectindex ? "ChangeNickName/xuanzekuang" : "ChangeNickName/putongkuang");
  ThisBtn->OnClick(&Module, [&Module, index] { Module.ChangeIcon(index); });
}

void ChangeNickNameModule::InitIconList() {
  AvatarItemList = Populate(View->ItemParent, View->Item, Race::Avatars);
  for (size_t i = 0; i < AvatarItemList.size(); ++i)
    AvatarItemList[i]->Init(static_cast<int>(i) + 1, NowSelectIndex, *this);
}

void ChangeNickNameModule::ChangeIcon(int index) {
  NowSelectIndex = index;
  InitIconList();
}

void ChangeNickNameModule::Confirm() {
  WeekendActivityData& race = WeekendActivityData::Get();
  race.PLayerAvatarIndex = NowSelectIndex;
  race.PlayerName = View->InputName->GetText();
  if (const int own = OwnRowIndex(race.MedaDataList); own >= 0) {
    BadgeItemData& medata = race.MedaDataList[own];
    medata.Name = race.PlayerName;
    medata.AvatarNameIndex = NowSelectIndex;
  }
  race.Save();

  if (const auto screen = GetModule<MedalRaceModule>(); screen->IsLoaded()) screen->RefreshAllItem();
  if (const auto profile = GetModule<ProfileUIModule>(); profile->IsLoaded()) profile->RefreshAvatarData();
  Close();
}
