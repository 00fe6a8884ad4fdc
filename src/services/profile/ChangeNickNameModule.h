#pragma once

#include "ui/ScreenModule.h"

class AvatarItemCtrl : public Script {
 public:
  WIDGET_AT(Button, ThisBtn, ".");
  WIDGET_AT(Image, Bg, ".");
  WIDGET(Image, Icon);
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

 private:
  void OnOpen() override;
  void ChangeIcon(int index);
  void Confirm();

  int NowSelectIndex = 1;
};
