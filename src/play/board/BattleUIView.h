#pragma once

#include "play/board/AidButtonCtrl.h"
#include "play/board/ChooseBtnCtrl.h"
#include "play/board/WordItemCtrl.h"
#include "ui/UIPanel.h"

class BattleUIView : public UIPanel {
 public:
  // Refreshes the badges of the menu button.
  void ShowUI() override;

  WIDGET_AT(Animator, ani, ".");

  // Header
  WIDGET(Button, MenuBtn);
  WIDGET(Text, LevelMsg);
  WIDGET(Node, DCshowPanel);
  WIDGET(Text, DCshowMSG);
  WIDGET(Text, DCProgress);
  WIDGET(Button, ShopBtn);
  WIDGET(Text, CashText);
  WIDGET(Node, GoldItem);
  WIDGET(Node, TsPanel);
  WIDGET(Text, TsMsg);

  // Grid and tray
  WIDGET(Node, centeRectTransform);
  WIDGET(Node, StartPoint);
  WIDGET(WordItemCtrl, WordItem);
  WIDGET(Node, ChooseFly);
  WIDGET(Node, ChooseParent1);
  WIDGET(Node, ChooseParent2);
  WIDGET(ChooseBtnCtrl, ChooseItem);

  // Hint, video and super hint. Each aid's face is drawn from its widgets once they are bound.
  WIDGET(Node, Aids);
  WIDGET(Button, TsBtn);
  std::optional<AidButtonCtrl> HintFace;
  WIDGET_AT(Shine, HintShine, "TsBtn/Key");
  WIDGET_AT(Node, TSEffectStart, "TsBtn/Key");
  WIDGET_AT(Node, RemindBG, "TsBtn/RemindBG");
  WIDGET_AT(Text, RmindCount, "TsBtn/RmindCount");
  WIDGET_AT(Node, RemindPriceBG, "TsBtn/RemindPriceBG");
  WIDGET_AT(Text, RmindPrice, "TsBtn/RmindPrice");
  WIDGET_AT(Node, RemindPriceGold, "TsBtn/RemindPriceGold");
  WIDGET_AT(Node, RemindUseFree, "TsBtn/RemindUseFree");
  WIDGET_AT(Node, RemindHalfPrice, "TsBtn/RemindHalfPrice");
  WIDGET_AT(Node, RemindLightList, "TsBtn/RemindLightList");
  WIDGET_AT(Node, RemindEffectLightList, "TsBtn/RemindEffectLightList");
  WIDGET(Button, FireBtn);
  std::optional<AidButtonCtrl> SuperHintFace;
  WIDGET_AT(Node, FireffectStart, "FireBtn/Key");
  WIDGET_AT(Image, FireLight, "FireBtn/FireLight");
  WIDGET_AT(Node, FireBG, "FireBtn/FireBG");
  WIDGET_AT(Text, FireCount, "FireBtn/FireCount");
  WIDGET_AT(Node, FirePriceBG, "FireBtn/FirePriceBG");
  WIDGET_AT(Text, FirePirce, "FireBtn/FirePirce");
  WIDGET_AT(Node, FirePriceGold, "FireBtn/FirePriceGold");
  WIDGET_AT(Node, FireUseFree, "FireBtn/FireUseFree");
  WIDGET_AT(Node, FireHalfPrice, "FireBtn/FireHalfPrice");
  WIDGET_AT(Node, FireLightList, "FireBtn/FireLightList");
  WIDGET_AT(Node, FireEffectLightList, "FireBtn/FireEffectLightList");
  WIDGET(Button, Movie);
  WIDGET(Image, MovieKey);
  WIDGET(Node, X3Image);
  WIDGET(Text, ShowMoreCash);

  // Limited offer and lucky spin
  WIDGET(Button, ShopPackegeBtn);
  WIDGET(Text, ShopPacTime);
  WIDGET_AT(Animator, ShopPacAni, "ShopPackegeBtn");
  WIDGET(Node, Scale);
  WIDGET(Button, LuckSpin);
  WIDGET(Node, LuckRound);
  WIDGET(Node, NotimeImage);
  WIDGET(Text, ShowLasttime);

  // Weekend race and mid-week activity
  WIDGET(Button, MedalBtn);
  WIDGET(Image, MedalIcon);
  WIDGET(Text, MedalShowCount);
  WIDGET(Node, ComboStarmove);
  WIDGET(Button, CakeBtn);
  WIDGET(Image, CakeIcon);
  WIDGET(Text, CakeShowCount);
  WIDGET(Image, CakeSlider);
  WIDGET(Text, CakeProgressTS);

  // Copies of the templates below live here, until they are done or the next level starts. A hint's sparks
  // and their landing bursts are pools: each copy is hidden when done and shown again by a later hint.
  WIDGET(Node, moveeffectparent);
  WIDGET(Node, remindparent);
  WIDGET(LetterTile, FlyingLetter);
  WIDGET(Node, Effect);
  WIDGET(Node, OverEffect);
  WIDGET(Node, MedalEffect);
  WIDGET(Node, MedalFlyEffect);
  WIDGET(Node, MedalShowEffect);
  WIDGET(Node, ComboFlyEffect);
  WIDGET(Node, CakeEffect);
  // The view has these too, though nothing plays them.
  WIDGET(Node, MedalGetEffect);
  WIDGET(Node, CakeShowEffect);

 private:
  void OnBound() override;
  void OnFrame() override;

  WIDGET(Node, taskRed);
  WIDGET(Text, taskNum);
  WIDGET(Node, cardRed);
};
