/*
 * Plays what follows a solved word and a finished level. Solved words are animated one after
 * another, each with its breaking boards, cake slices, race token and praise, and the caller's
 * callback runs after the last. Level end folds the grid away, waits for pop-ups and then calls
 * back. The counts shown on the event buttons rise only when their tokens arrive, apart from the
 * real totals.
 */
#include "play/board/GameLogicCtrl.h"

#include "core/AudioMng.h"
#include "play/BattleData.h"
#include "play/board/ContinuousSuccessModule.h"
#include "ui/DailyDestory.h"
#include "ui/PopupOrderManager.h"

namespace {

constexpr float DelayPerLetter = 0.05f;
constexpr float LetterSeconds = 0.4f;
constexpr float DelayPerDiagonal = 0.08f;
constexpr int DiagonalsAfterWave = 5;
constexpr float MedalGatherSeconds = 1;
constexpr float ComboRiseSeconds = 1.2f;
constexpr float ComboRiseHeight = 150;
constexpr float TokenFlightSeconds = 0.4f;
constexpr float TokenFlightSwell = 1.4f;
constexpr float MedalEffectSeconds = 4;
constexpr float CakeSliceShare = 0.7f;

// Time until the last letter of a word has finished: 5 letters take 4 * 0.05 + 0.4 = 0.6 s. The
// word must not be empty, as its unsigned size would wrap.
float WordSeconds(const std::string& word) { return (word.size() - 1) * DelayPerLetter + LetterSeconds; }

// Fades a token in and, after `delay`, pops it up from nothing.
Ref<Sequence> PopIn(const Ref<Node>& token, float delay) {
  token->SetAlpha(0);
  Tweens::Fade(token, 1, 0.3f);
  return Sequence::Create(token)
      ->AppendInterval(delay)
      ->Append(Tweens::Scale(token, 1.2f, 0.2f))
      ->Append(Tweens::Scale(token, 1.f, 0.1f));
}

void PopOut(const NodeRef& button) {
  button->SetScale(1);
  Sequence::Create(button)
      ->Append(Tweens::Scale(button, 1.2f, 0.4f))
      ->Append(Tweens::Scale(button, 0.f, 0.2f));
}

// A pop-up that a return to the foreground opened must not be buried under level end. It may pay coins.
Task<> WaitForPopups(Ref<UIPanel> board) {
  const auto isClear = [board] {
    return !PopupOrderManager::TipIsShow || UI::Instance().GetTopUI() == board;
  };
  // With nothing in the way, OldCash stays as it was; it is worked out anew only after a wait.
  if (isClear()) co_return;
  co_await WaitUntil(isClear);
  BattleData& battle = BattleData::Instance();
  // Moves the starting amount up by whatever the pop-up paid: with 130 coins now and 10 from this
  // level, it becomes 120.
  battle.OldCash = PlayerData::Get().Cash - battle.ThisGetCash;
}

}  // namespace

Task<> GameLogicCtrl::PlayWordSuccessAni(Words Successlist, Action over) {
  const int boardOrder = View->GetNode()->SortingOrder();
  Log::Info("<color=green>GameLogicCtrl-->PlayWordSuccessAni</color> {}", boardOrder);
  for (const std::string& word : Successlist) {
    const Cells cells = CellsOf(word);
    // A nonzero UpSortLayer takes precedence over the board's own order. Each letter sorts one
    // above the letter before it.
    const int base = UpSortLayer != 0 ? UpSortLayer : boardOrder;
    for (int i = 0; i < std::ssize(cells); ++i) {
      Run(cells[i]->PlaySuccessAni(base + i + 1, i * DelayPerLetter));
    }
    if (IsLevelOf(LevelType::Boardlevel)) ShowWordSuccessAniToGet(word);
    if (FeedsCake()) Run(FlyCakeAni(word));
    co_await WaitSeconds(WordSeconds(word));
    CelebrateWord(word);
  }
  // The list must last until every word has played, since ShowWordSuccessAniToGet reads the boards
  // to break from it.
  OpenLockAniList.clear();
  over();
}

void GameLogicCtrl::CelebrateWord(const std::string& word) {
  WrongCount = 0;
  ++allOkNum;
  ++ContinuouNum;
  // Only the combo is capped; ContinuouNum itself goes on growing.
  const int combo = std::min(ContinuouNum, HighestCombo);
  if (CountsForRace()) Run(FlyMedalAni(word, combo));
  GetModule<ContinuousSuccessModule>()->StartModule(combo);
}

// The grid folds away in diagonals, from the bottom right corner.
Task<> GameLogicCtrl::GameOverAni(float time, Action callback) {
  co_await WaitSeconds(time);
  View->ani->Play("fanhuianniu");
  PopOut(View->ShopPackegeBtn->Parent());
  PopOut(View->LuckSpin);

  // On a 5 by 4 grid the last diagonal is 7. The corner (4, 3) starts after 0.08 s, the cell (0,
  // 0) after 0.64 s, and the wait below lasts 12 * 0.08 = 0.96 s.
  const int lastDiagonal = Map().width + Map().height - 2;
  for (const Vec2 place : SerchOverAniMatrix(Map().width - 1, Map().height - 1)) {
    // Map rows count downwards while cell positions have negative y, hence the sign. Places
    // without a cell are skipped.
    if (const Cell cell = GetWordItemCtrlByPos({place.x, -place.y})) {
      const float diagonalsBefore = lastDiagonal - (place.x + place.y);
      Run(cell->PlayOverAni((diagonalsBefore + 1) * DelayPerDiagonal));
    }
  }
  co_await WaitSeconds((lastDiagonal + DiagonalsAfterWave) * DelayPerDiagonal);
  co_await WaitForPopups(View);
  callback();
}

std::vector<Vec2> GameLogicCtrl::SerchOverAniMatrix(int x, int y) {
  std::vector<Vec2> places{Vec2(x, y)};
  for (int n = x + y; n >= 0; --n) std::ranges::copy(FindPosList(x, y, n), std::back_inserter(places));
  return places;
}

// Lists the places with column + row = n that lie within 0..x and 0..y, from the right. For x = 3,
// y = 2, n = 4 they are (3, 1) and (2, 2).
std::vector<Vec2> GameLogicCtrl::FindPosList(int x, int y, int n) {
  std::vector<Vec2> diagonal;
  for (int column = std::min(x, n); column >= std::max(0, n - y); --column) {
    diagonal.emplace_back(column, n - column);
  }
  return diagonal;
}

Task<> GameLogicCtrl::FlyMedalAni(std::string overwords, int combo) {
  const bool isBadge = IsBadgeRace();
  const Ref<Node> token = isBadge ? GatherMedal(overwords) : RaiseComboToken(combo);
  // The waits cover the tweens started above: the small medals need 0.2 + 0.4 + 0.3 = 0.9 s of the
  // 1 s, and the combo token needs exactly 0.1 + 0.3 + 0.8 = 1.2 s.
  co_await WaitSeconds(isBadge ? MedalGatherSeconds : ComboRiseSeconds);

  const Vec2 button = View->MedalIcon->GetNode()->WorldPosition();
  // Two loops of half the flight time each, so the token is largest midway and back to its size on
  // landing.
  Tweens::Scale(token, TokenFlightSwell, TokenFlightSeconds / 2)->SetLoops(2, /*yoyo=*/true);
  co_await Tweens::WorldMove(token, button, TokenFlightSeconds)->Finished();
  token->Destroy();
  DailyDestory::After(Launch(View->MedalEffect, button, 1), MedalEffectSeconds);
  PlaySound("collectmedal");
  // A badge race gains 1 for each word, any other race the combo.
  ShowRaceGetNum += isBadge ? 1 : combo;
  RefresMedalBtn(ShowRaceGetNum);
}

// A small medal rises from each letter, and they melt into one at the middle of the word.
Ref<Node> GameLogicCtrl::GatherMedal(const std::string& word) {
  const Cells cells = CellsOf(word);
  // Only the first and last cells matter here, so the word must have at least one cell.
  const Vec2 middle =
      (cells.front()->GetNode()->WorldPosition() + cells.back()->GetNode()->WorldPosition()) / 2.f;
  for (const Cell& cell : cells) {
    const Ref<Node> piece = Launch(View->MedalShowEffect, cell->GetNode()->WorldPosition(), 0);
    Sequence::Create(piece)
        ->Append(Tweens::Scale(piece, NowScale, 0.2f))
        ->Append(Tweens::WorldMove(piece, middle, 0.4f))
        ->Append(Tweens::Fade(piece, 0, 0.3f))
        ->AppendCallback([piece] { piece->Destroy(); });
  }
  const Ref<Node> medal = Launch(View->MedalFlyEffect, middle, 0);
  PopIn(medal, 0.3f);
  return medal;
}

Ref<Node> GameLogicCtrl::RaiseComboToken(int points) {
  const Ref<Node> token = Launch(View->ComboFlyEffect, View->ComboStarmove->WorldPosition(), 0);
  FindWidget<Text>(token, "Points")->SetText(fmt::format("+{}", points));
  // Appended to the pop-in, so the rise starts once the token has its full size.
  PopIn(token, 0.1f)->Append(Tweens::LocalMoveY(token, token->LocalPosition().y + ComboRiseHeight, 0.8f));
  return token;
}

Task<> GameLogicCtrl::FlyCakeAni(std::string overwords) {
  const Vec2 button = View->CakeIcon->GetNode()->WorldPosition();
  float delay = 0;
  for (const Cell& cell : CellsOf(overwords)) {
    const Ref<Node> slice = LaunchLetter("", cell, NowScale);
    slice->SetAlpha(CakeSliceShare);
    Tweens::Scale(slice, NowScale * CakeSliceShare, LetterSeconds)->SetDelay(delay);
    Tweens::WorldMove(slice, button, LetterSeconds)->SetDelay(delay)->OnComplete([slice] {
      slice->Destroy();
    });
    delay += DelayPerLetter;
  }
  // Ends as the last slice lands: for 5 letters it leaves at 0.2 s and flies for 0.4 s. The
  // counter then rises by 5 at once.
  co_await WaitSeconds(WordSeconds(overwords));
  PlaySound("collectmedal");
  ShowMidWeekGetNum += static_cast<int>(overwords.size());
  RefresMidWeekCakelBtn(ShowMidWeekGetNum);
}
