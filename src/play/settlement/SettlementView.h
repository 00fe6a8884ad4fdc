/*
 * Holds the widgets of the level-end screen, with methods for changes that involve several of
 * them. Public widgets can be set directly; titles, dots and stars are private and change through
 * the methods, and the bars' private parts are handed out as ScoreBar values. An opening calls
 * Reset first, then the title and panel methods, and the animating methods last, as they build on
 * what those have set up.
 */
#pragma once

#include "play/settlement/ChapterDot.h"
#include "play/settlement/ScoreBar.h"
#include "ui/UIPanel.h"

struct ChapterElement;

class SettlementView : public UIPanel {
 public:
  enum class Title { Level = 1, Chapter, DCWin, DCOver };

  SettlementView() { CanShowBanner = true; }

  void ShowUI() override;
  // Hides all that an opening shows only in some cases, or only later.
  void Reset();
  void ChangeTitleIamge(Title type);

  // The dots of the levels before `solvedCount` are lit.
  void InitChapterPanel(const ChapterElement& chapter, int solvedCount);
  // Needs the row from InitChapterPanel; an index outside it does nothing.
  void PlayDot(int index);
  // The day, and its stars but for the one just earned.
  void ShowChallenge(DateTime day, bool isDayOver);
  // The stars at rest, but for the one just earned, which is animated in later.
  void SetDcStar(DateTime day);
  // Run after ShowChallenge, which leaves the newest star dark. It ends once the star has started,
  // unless the day is over and the background is still to change.
  Task<> Setdcstaranimator(DateTime day, bool isDayOver);

  // Shows cross-promotion in the banner's place, if there is any.
  bool ShowBlockAd();

  // Each call makes a new value, but its references lead to the same widgets, so copies can be
  // kept and used freely.
  ScoreBar RaceBar() const { return {Slider, ShowRateText, RaceLight, RaceEndLight}; }
  ScoreBar MidWeekBar() const { return {MidWeekRaceSlider, ShowCakeRateText, MidRaceLight, MidRaceEndLight}; }
  ScoreBar BattlePassBar() const { return {BPSlider, BPShowProgress, BPLight, BPEndLight}; }

  WIDGET(Text, GoldNum);
  // Where flying coins land, while GoldNum counts up.
  WIDGET(Image, GoldImage);
  WIDGET(Node, Effect);
  WIDGET(Node, ChapterReword);
  WIDGET(Text, ChatperGold);
  // Start of the chapter coins' flight; a video's coins start from WatchVideoPanel.
  WIDGET(Image, StartGoldImage);
  WIDGET(Button, ContinueBtn);
  WIDGET(Text, Continuetext);
  WIDGET(Node, WatchVideoPanel);
  WIDGET(Button, WatchBtn);
  // The whole sum that will fly, with any unflown chapter reward included.
  WIDGET(Text, ContinueBtnGold);
  WIDGET(Text, ShowMoreCash);

  // Active only if the module built a race section, and hidden when the race's time runs out.
  WIDGET(Button, RaceButton);
  WIDGET(Text, Rank);
  WIDGET(Image, ShowStarImage);
  WIDGET(Image, Slider);
  WIDGET(Text, ShowRateText);
  WIDGET(Text, ShowLasttime);
  WIDGET(Image, ShowAddScore);
  WIDGET(Text, AddScoreText);
  WIDGET(Node, LittleMedal);
  WIDGET(Node, LittleCombo);
  WIDGET(Node, MedalMove);
  WIDGET(Node, ComboMove);
  WIDGET(Node, MedalEnterEffect);

  WIDGET(Button, MidWeekRaceBtn);
  WIDGET(Text, ShowCakeLastTime);
  WIDGET(Image, ShowCakeAddScore);
  WIDGET(Text, ShowAddScoreText);
  WIDGET(Node, LittleCake);
  WIDGET(Node, CakeMove);
  WIDGET(Node, CakeEnterEffect);

  WIDGET(Button, BattlePassBtn);
  WIDGET(Text, BPShowLastTime);
  WIDGET(Text, BPShowProgress);
  WIDGET(Text, ShowGetScoreNum);
  WIDGET(Animator, BPGetScoreAni);
  WIDGET(Node, BPRedImage);
  // Opens the same screen as BattlePassBtn, but is hidden when the double period ends.
  WIDGET(Button, DoubleBPBtn);
  WIDGET(Image, DoubleImage);
  WIDGET(Text, DoubleShowLasttime);

 private:
  // Hiding the bar also makes the next ShowBlockAd load its content, which it does only for an
  // inactive bar.
  void OnEnabled() override { BlockAdBarObj->SetActive(false); }

  WIDGET(Node, LevelTitle);
  WIDGET(Node, ChapterTitle);
  WIDGET(Node, DCWinTitle);
  WIDGET(Node, DCOverTitle);

  WIDGET(Node, ChapterShowPanel);
  WIDGET(Text, ChapterName);
  WIDGET_AT(Node, DotParent, "Parent");
  WIDGET(ChapterDot, Item);
  // In level order, with entry 0 for the chapter's BeginLevel; filled again by each
  // InitChapterPanel.
  std::vector<Ref<ChapterDot>> LevelItemList;

  WIDGET(Image, DailyChallengePanel);
  WIDGET(Text, NowDay);
  // In the order of earning; each star needs children named Earned and Burst.
  WIDGETS(Animator, StarList);
  WIDGET(Node, ChangeDCBgEffect);

  WIDGET(Image, RaceLight);
  WIDGET(Image, RaceEndLight);
  WIDGET(Image, MidWeekRaceSlider);
  WIDGET(Text, ShowCakeRateText);
  WIDGET(Image, MidRaceLight);
  WIDGET(Image, MidRaceEndLight);
  WIDGET(Image, BPSlider);
  WIDGET(Image, BPLight);
  WIDGET(Image, BPEndLight);

  WIDGET(Node, BlockAdBarObj);
};
