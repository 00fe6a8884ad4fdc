#pragma once

#include "progression/cards/GetCardItemCtrl.h"
#include "ui/ScreenModule.h"

// Only a pack is shown differently: it is torn open first.
enum class CardSource { Pack, LevelEnd, CalendarOrPass, Race };

class GetCardUIView : public UIPanel {
 public:
  WIDGET(Button, ThisBtn);
  WIDGET(Animator, GetCardPacAni);
  WIDGET(Node, GetCardEffect);
  WIDGET(Node, StartPoint);
  WIDGET(Node, ItemLightParent);
  WIDGET(Image, ItemLight);
  WIDGET(Node, ItemParent);
  WIDGET(GetCardItemCtrl, Item);
  WIDGET(Node, ShowTs);
  WIDGET(Node, TapToContinue);

  // The set that a new card flies into.
  WIDGET(Node, ShowGetCardPanel);
  WIDGET(Animator, GetCaedShakeAni);
  WIDGET(Image, CardGroupImage);
  WIDGET(engine::Slider, Slider);
  WIDGET(Text, ShowProgress);
};

// Reveals one to three cards. It only shows: the opener has already added them and credited their shards.
class GetCardUIModule : public ScreenModule<GetCardUIView> {
 public:
  GetCardUIModule() : ScreenModule("UI/GetCardUI", {.playsOpenSound = false}) {}

  // Right after StartModule. `over` runs once the reveal and the celebrations of completed sets have ended.
  void Init(std::vector<CardItemData> ShowListData, Action over, bool AutoGet, CardSource type);

 private:
  void OnOpen() override;
  void LayOutCards();
  void TallyCards();

  Task<> Reveal(Action over, bool AutoGet, CardSource type);
  Task<> FlyCardsOut();
  Task<> WaitForTap();
  Task<> Collect();
  Task<> FileInSet(Ref<GetCardItemCtrl> card);
  Task<> PlayCardGroupSliderAni(int set);
  Task<> BreakIntoShards(Ref<GetCardItemCtrl> card, int shardsBefore, bool keepsCounter);
  Task<> SlideSetPanel(bool in);
  Task<> ShowOpenLockGroupEffect(std::vector<int> sets, Action over);

  std::vector<CardItemData> m_ShowListData;
  std::vector<Ref<GetCardItemCtrl>> itemlist;
  int GetAllTatterNum = 0;
  // By set: the new cards that have not flown into it yet.
  std::map<int, int> GroupNewCardNum;
  // The sets that these cards completed.
  std::vector<int> OpenLockNewGroup;
  bool CardGroupIsOpen = false;
  int openings_ = 0;
};
