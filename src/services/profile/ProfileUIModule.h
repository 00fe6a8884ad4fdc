#pragma once

#include "services/profile/HonorItemCtrl.h"
#include "ui/ScreenModule.h"

class ProfileUIView : public UIPanel {
 public:
  WIDGET(Image, ShowAvatarIcon);
  WIDGET(Text, ShowName);
  WIDGET(Button, ChangeNameBtn);
  WIDGET(Image, BestHonorIcon);
  WIDGET(Text, BestRank);
  WIDGET(Node, effectlight);
  WIDGET(Node, ItemParnet);
  WIDGET(HonorItemCtrl, Item);
  WIDGET(Node, ShowNoneHonorPanel);
  WIDGET(Button, Close);
};

// The player's name and avatar, and the honors won in races.
class ProfileUIModule : public ScreenModule<ProfileUIView> {
 public:
  ProfileUIModule() : ScreenModule("UI/ProfileUI") {}

  void RefreshAvatarData();

 private:
  void OnOpen() override;
  void RefreshBestHonor();
  void RefreshHonorList();
  void AddLisner();
  void OnSettled();
  // Runs `over`, if given, when the guide closes.
  void OpenChangeNickNameGuide(Action over);

  bool IsCanCtrl = false;
};
