#pragma once

#include "core/Prelude.h"

struct BadgeItemData;

// One row of the group list: a player, a divider or the gap that a climb opens.
class BadgeItemCtrl : public Script {
 public:
  static constexpr float Height = 164;

  void Init(const BadgeItemData& data);
  void SetHeight(float height) { OwnNode().SetSize({OwnNode().Size().x, height}); }

  WIDGET(Node, CanvasGroup);

 private:
  void OnBound() override { ThisBtn->OnClick(this, &BadgeItemCtrl::OnTapped); }
  void ShowDivider(const std::string& picture);
  void ShowPlayer(const BadgeItemData& data);
  void OnTapped() const;

  WIDGET_AT(Button, ThisBtn, "CanvasGroup");
  WIDGET(Image, Slid);
  WIDGET(Text, SlidText);
  WIDGET(Image, BadgeImage);
  WIDGET(Text, RankText);
  WIDGET(Image, Icon);
  WIDGET(Text, Name);
  WIDGET(Image, MedalImageIcon);
  WIDGET(Text, BadgeCounText);
  WIDGET(Text, ShowRewardText);
  WIDGET(Node, GetCardTransform);
  bool isOwn_ = false;
};
