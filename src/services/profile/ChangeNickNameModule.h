#pragma once

#include "ui/ScreenModule.h"

class ChangeNickNameModule;

// One avatar of the grid.
class AvatarItemCtrl : public Script {
 public:
  WIDGET_AT(Button, ThisBtn, ".");
  WIDGET_AT(Image, Bg, ".");
  WIDGET(Image, Icon);

  // Shows avatar `index`, framed when it is the one chosen; a tap chooses it.
  void Init(int index, int selectindex, ChangeNickNameModule& Module);

  int Selectindex = 0;
};

class ChangeNickNameView : public UIPanel {
 public:
  WIDGET(TextInput, InputName);
  WIDGET(Button, RandomBtn);
  WIDGET(Node, ItemParent);
  WIDGET(AvatarItemCtrl, Item);
  WIDGET(Button, Confirm);
  WIDGET(Button, Close);
};

// Edits the player's name and avatar. Nothing is kept before Confirm.
class ChangeNickNameModule : public ScreenModule<ChangeNickNameView> {
 public:
  ChangeNickNameModule() : ScreenModule("UI/ChangeNickNameUI") {}

  Task<> LoadAssets(SceneType scene) override;

 private:
  friend AvatarItemCtrl;

  void OnOpen() override;
  void InitIconList();
  void ChangeIcon(int index);
  void Confirm();

  std::vector<Ref<AvatarItemCtrl>> AvatarItemList;
  int NowSelectIndex = 1;
};
