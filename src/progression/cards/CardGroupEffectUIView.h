/*
 * Declares the view of the privilege screen: ShowSet fills it, and the public widgets are those
 * that the module switches, plays and binds for the occasion.
 */
#pragma once

#include "progression/cards/CardItemCtrl.h"
#include "progression/cards/PlayCardSoundInAni.h"
#include "ui/UIPanel.h"

class CardGroupEffectUIView : public UIPanel {
 public:
  // Its picture, its cards, and its privilege with the numbers in force.
  void ShowSet(int groupID);

  WIDGET(Node, NewTitle);
  WIDGET(Node, Title);
  WIDGET(Button, ThisBtn);
  WIDGET(PlayCardSoundInAni, ShowAllCardAni);
  WIDGET(PlayCardSoundInAni, OpenLockCardGroupAni);
  WIDGET(Node, ShowCardListPanel);

 private:
  void ShowCards(int groupID);
  // Takes the table's number for the effect, which is cast to CardEffectType.
  void ShowPrivilegePanel(int effect);
  void ShowNumbers();

  WIDGET(Image, CardGroupIcon);
  WIDGET(Text, GroupName);
  WIDGET(Text, CardEffectDesc);
  WIDGETS(CardItemCtrl, ShowCardItemList);
};
