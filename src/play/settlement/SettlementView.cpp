/*
 * Draws the level-end panels: the title, the row of chapter dots, the challenge day with its
 * stars, and the cross-promotion bar. Progress is shown in two steps. InitChapterPanel and
 * ShowChallenge first set out what was earned before, and PlayDot and Setdcstaranimator later
 * animate the newest item. PlayDot relies on the row that InitChapterPanel built, while the star
 * methods both work out the newest star from DCData.
 */
#include "play/settlement/SettlementView.h"

#include "core/AssetRules.h"
#include "core/DOTimer.h"
#include "data/tables/LevelTables.h"
#include "live/challenge/DCData.h"
#include "play/settlement/SettlementModule.h"
#include "shop/promotion/CrossPromotion.h"

namespace {

constexpr int DotRowWidth = 576;
constexpr int DotGap = 3;
constexpr float LastStarSeconds = 0.8f;
constexpr float FlashPeakSeconds = 0.3f;
constexpr Color DayColor = Color::Hex(0xFFFBDE);
constexpr Color FinishedDayColor = Color::Hex(0xFDFF6D);

Ref<Node> PartOf(const Ref<Animator>& star, std::string_view name) { return star->GetNode()->Child(name); }

}  // namespace

// Goes through the module, which owns the battle pass section.
void SettlementView::ShowUI() { GetModule<SettlementModule>()->InitBattlePass(); }

void SettlementView::Reset() {
  for (const NodeRef& node : std::initializer_list<NodeRef>{
           Effect, ChapterShowPanel, ChapterReword, DailyChallengePanel, ChangeDCBgEffect, MedalMove,
           ComboMove, MedalEnterEffect, CakeMove, CakeEnterEffect}) {
    node->SetActive(false);
  }
  for (const ScoreBar& bar : {RaceBar(), MidWeekBar(), BattlePassBar()}) bar.HideLights();
}

void SettlementView::ChangeTitleIamge(Title type) {
  LevelTitle->SetActive(type == Title::Level);
  ChapterTitle->SetActive(type == Title::Chapter);
  DCWinTitle->SetActive(type == Title::DCWin);
  DCOverTitle->SetActive(type == Title::DCOver);
}

void SettlementView::InitChapterPanel(const ChapterElement& chapter, int solvedCount) {
  const int count = chapter.EndLevel - chapter.BeginLevel + 1;
  // Levels 41 to 50 are ten dots with nine gaps: 576 - 27 = 549, and 549 / 10 gives 54. Rounding
  // down keeps the row within its width. The chapter must hold at least one level.
  const int width = (DotRowWidth - DotGap * (count - 1)) / count;
  LevelItemList = GameLogic::AddChildrenInLayoutGroup(DotParent, Item, count);
  for (int i = 0; i < count; ++i) LevelItemList[i]->Init(i + 1, width, i < solvedCount);
  ChapterName->SetText(fmt::format("CHAPTER {}", chapter.Id));
  ChapterShowPanel->SetActive(true);
}

void SettlementView::PlayDot(int index) {
  // Passes over -1, which GetNowLevelInChapterIndex gives for a level outside the chapter.
  if (index >= 0 && index < std::ssize(LevelItemList)) LevelItemList[index]->PlaySolved();
}

void SettlementView::ShowChallenge(DateTime day, bool isDayOver) {
  // Put back on each showing, because Setdcstaranimator swaps the sprite when a day is finished.
  DailyChallengePanel->SetSprite("Settlement/keyouxida");
  DailyChallengePanel->SetActive(true);
  NowDay->SetText(day.Day());
  NowDay->SetColor(isDayOver ? FinishedDayColor : DayColor);
  SetDcStar(day);
}

void SettlementView::SetDcStar(DateTime day) {
  // The progress includes the puzzle just solved: at 3, stars 0 and 1 are shown as earned, and
  // star 2 waits for its animation. At 0 the result is -1 and no star is lit.
  const int newest = DCData::Get().CheckProgress(day) - 1;
  for (int i = 0; i < std::ssize(StarList); ++i) {
    PartOf(StarList[i], "Earned")->SetActive(i < newest);
    PartOf(StarList[i], "Burst")->SetActive(false);
  }
}

Task<> SettlementView::Setdcstaranimator(DateTime day, bool isDayOver) {
  const int newest = DCData::Get().CheckProgress(day) - 1;
  for (int i = 0; i < std::ssize(StarList); ++i) {
    if (i == newest) PartOf(StarList[i], "Earned")->SetActive(true);
    StarList[i]->Play(i == newest ? "Startanimator" : "startnormal");
  }
  // Only the day's last puzzle goes on to change the background.
  if (!isDayOver) co_return;
  co_await DOTimer::WaitFor(this, "waitdc", LastStarSeconds);
  ChangeDCBgEffect->SetActive(true);
  co_await DOTimer::WaitFor(this, "waitdceffect", FlashPeakSeconds);
  // Swapped 0.3 seconds after the effect appears, about 1.1 seconds after the star began.
  DailyChallengePanel->SetSprite("Settlement/settdayuanxingdise");
}

bool SettlementView::ShowBlockAd() {
  CrossPromotion& promotion = CrossPromotion::Instance();
  const bool canShow = promotion.CanShowClearUIAds();
  // Loads only into a hidden bar, so a repeated call while it is showing does not load again.
  if (canShow && !BlockAdBarObj->IsActive()) {
    promotion.LoadClearUIAds(BlockAdBarObj);
    // Centred sideways, with the height from the layout kept.
    BlockAdBarObj->SetLocalPosition({0, BlockAdBarObj->LocalPosition().y});
  }
  BlockAdBarObj->SetActive(canShow);
  return canShow;
}
