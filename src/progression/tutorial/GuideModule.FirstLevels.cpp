/*
 * Leads the player through the steps of the first levels, whose position is the saved GuideIndex.
 * InitGuide starts the guide of the due step; when the player has done what it asks, Advance moves
 * the index on and saves it. Then the guide either goes on to the next due step or closes and
 * leaves that step to a later start. Delayed actions that belong to the guide compare step_ and
 * drop out if another step has begun.
 */
#include "progression/tutorial/GuideModule.h"

#include "data/save/OtherData.h"
#include "play/board/BattleUIView.h"
#include "play/board/GameLogicCtrl.h"
#include "play/board/LoadTestDta.h"
#include "progression/tutorial/FirstLevelsStep.h"

namespace {

// The direction of a word that runs down, as WordInfo::d holds it; the counterpart of
// WordInfo::Across.
constexpr int Down = 0;
// The board's animation of a solved word.
constexpr float WordSeconds = 0.4f;
constexpr float SecondsPerLetter = 0.05f;
// Has to stay below WordSeconds, so that the index has moved on before the end of the word's
// animation asks for the due step.
constexpr float WordCountsAfterSeconds = 0.25f;
constexpr float SecondsBetweenWords = 0.1f;
constexpr float BoxAboveRing = 68.6f;
constexpr float AidBoxRise = 245;
constexpr float BoxAboveTray = 30;

GameLogicCtrl& Board() { return *GetModule<GameLogicCtrl>(); }

FirstLevelsStep DueStep() { return static_cast<FirstLevelsStep>(OtherData::Get().GuideIndex); }

void Advance() {
  ++OtherData::Get().GuideIndex;
  OtherData::Get().Save();
}

// An empty string means that no word of the level runs that way.
std::string FirstWordRunning(int direction) {
  const std::vector<WordInfo>& words = LoadTestDta::Instance().Data.wordInfosList;
  const auto found = std::ranges::find(words, direction, &WordInfo::d);
  return found == words.end() ? "" : found->w;
}

// Later finds replace earlier ones, so the last letter in the list's order that can be used at
// least twice wins. Null when there is none.
Ref<ChooseBtnCtrl> LastRepeatedLetter() {
  Ref<ChooseBtnCtrl> last;
  for (const auto& [letter, button] : Board().ChooseItemCtrlsList) {
    if (button->NumCount >= 2) last = button;
  }
  return last;
}

float TrayTop() {
  // Starts at the canvas's lower edge, -960 for a height of 1920, so that a tray without a visible
  // key counts as having no height.
  float top = -CanvasSize.y / 2;
  for (const auto& [letter, button] : Board().ChooseItemCtrlsList) {
    if (button->GetNode()->IsActiveInTree()) top = std::max(top, button->GetNode()->CanvasRect().max.y);
  }
  return top;
}

}  // namespace

void GuideModule::InitGuide() {
  switch (DueStep()) {
    case FirstLevelsStep::Theme: return GuideTheme();
    case FirstLevelsStep::WordAcross: return GuideEnterWord(WordInfo::Across);
    case FirstLevelsStep::WordDown: return GuideEnterWord(Down);
    case FirstLevelsStep::LetterCount:
    case FirstLevelsStep::FreeChoice: return Guidelevel2(DueStep());
    case FirstLevelsStep::Hint: return GuideLevel3();
    case FirstLevelsStep::SuperHint: return GuideLevel4();
  }
  // Reached when the index is past the last step: 7 matches no case, and the guide goes away.
  RemoveView();
}

// For a step that a restored board leaves nothing to do in.
void GuideModule::SkipStep() {
  Advance();
  // The word down is on the same board as the word across and can follow at once. After other
  // skipped steps the guide closes, and the next step waits for a new start.
  if (DueStep() == FirstLevelsStep::WordDown) return InitGuide();
  RemoveView();
}

Action GuideModule::GoingOnToDueStep() {
  return [this] {
    DropAll();
    // The due step is read when InitGuide runs, after the animation, and not when this action is
    // made, so the index must have moved on by then.
    PlayAni(false, [this] { BeginStep(&GuideModule::InitGuide); });
  };
}

void GuideModule::GuideTheme() {
  View->Level1GuidePalen->SetActive(true);
  View->GuideTsPael->SetActive(true);
  Lift(Board().View->TsPanel);
  EndOn(View->thisBg, Advance, GoingOnToDueStep());
}

void GuideModule::GuideEnterWord(int direction) {
  GameLogicCtrl& board = Board();
  const std::string word = FirstWordRunning(direction);
  const Ref<WordItemCtrl> target = board.GetWordsListFirstNull(word);
  if (!target) return SkipStep();
  // The bubble asks for this cell's letter, so the board's selection has to be on the cell before
  // the key is tapped.
  if (board.NowSeleWordCtrl != target) board.SelectWordItemCtrl(target, /*playAni=*/false);
  const Ref<ChooseBtnCtrl> letter = board.ChooseItemCtrlsList.at(target->Data->Word);

  const Cells cells = board.CellsOf(word);
  for (const auto& cell : cells) Lift(cell);
  // The word's cells are lifted to be seen; the letter's key is the one that is given taps.
  Lift(letter, Taps::Allowed);
  View->ShowBubble(
      fmt::format("Tap the tile <color=#32b100>{}</color> to complete <color=#32b100>{}</color>.",
                  Strings::Upper(target->Data->Word), Strings::Upper(word)));
  Follow([this, target, letter] {
    View->ShowSpots({target->SelectImage}, Board().NowScale);
    View->PointHandAt(letter);
    Board().UpSortLayer = OverlayOrder();
  });
  // The board's layer is raised while the step follows its target, and this is the way back to the
  // normal one.
  restore_ = [] { Board().UpSortLayer = 0; };
  EndOn(letter->ThisBtn, {}, [this, cells, letter] {
    // Shuts out a second tap on the key while the word is being celebrated, which would move the
    // index on twice.
    letter->GetNode()->SetHitTest(false);
    AddChooseItemAction(cells);
  });
}

// The word stays lifted until the board has celebrated it.
void GuideModule::AddChooseItemAction(const Cells& wordlist) {
  const auto delay = [this](std::string name, float seconds, Action action) {
    // step_ is copied when the timer is set. If another step has begun by the time it fires, the
    // two numbers differ and the action is dropped.
    DOTimer::Delay(this, std::move(name), seconds, [this, step = step_, action = std::move(action)] {
      if (step == step_) action();
    });
  };
  const auto goOn = [this, delay] {
    DropAll();
    // After the word across the due step is WordDown, which follows on the same board. After the
    // word down it is LetterCount, a step of level 2, so the guide ends here.
    if (DueStep() == FirstLevelsStep::LetterCount) return RemoveView();
    delay("x", SecondsBetweenWords, [this] { BeginStep(&GuideModule::InitGuide); });
  };

  View->ShowSpots({}, 1);
  View->Hand->SetActive(false);
  // Set without the step check of `delay`, so that the solved word counts even if another step has
  // begun by then.
  DOTimer::Delay(this, "", WordCountsAfterSeconds, [wordlist] {
    Advance();
    for (const auto& cell : wordlist) cell->Isplaying = true;
  });
  // Grows with the word: 5 letters take 0.4 + 0.05 * 4 = 0.6 seconds. The word needs at least one
  // cell, since the size is unsigned and 0 - 1 would wrap round.
  delay("x", WordSeconds + SecondsPerLetter * (wordlist.size() - 1), [this, goOn] { PlayAni(false, goOn); });
}

// The two steps of level 2.
void GuideModule::Guidelevel2(FirstLevelsStep step) {
  if (step == FirstLevelsStep::LetterCount) return GuideLetterCount();
  GuideFreeChoice();
}

void GuideModule::GuideLetterCount() {
  View->ShowBox("The number indicates how many letters that can be used, if not, only one.");
  // The box with its key is taller than the room between the board and the tray, or below the tray.
  View->RestOverScreen();
  if (const Ref<ChooseBtnCtrl> letter = LastRepeatedLetter()) {
    View->Tsquan->SetActive(true);
    // No higher than the overlay, whose ring circles the count.
    Lift(letter, Taps::Allowed, /*above=*/0);
    Follow([this, letter] {
      View->Tsquan->SetCanvasPosition(UI::GetTransformInUiPosition(letter->Num));
      // Reads the ring's local position, so the ring has to be placed first, in the line above.
      View->GuideCommendPanel->SetLocalPosition({0, View->Tsquan->LocalPosition().y + BoxAboveRing});
    });
  }
  EndOn(View->GotitBtn, Advance, GoingOnToDueStep());
}

void GuideModule::GuideFreeChoice() {
  // A copy, so that taking out the filled cells leaves the board's own list alone.
  Cells cells = Board().WordItemCtrlList;
  std::erase_if(cells, [](const auto& cell) { return !cell->IsEmpty(); });
  if (cells.empty()) return SkipStep();

  std::vector<NodeRef> places;
  for (const auto& cell : cells) places.emplace_back(cell->SelectImage);
  // The spots are matched to the cells by index, so `places` must keep the order of `cells`.
  const std::vector<Ref<Button>> spots = View->ShowSpots(places, Board().NowScale);
  for (size_t i = 0; i < cells.size(); ++i) {
    const auto choose = [cell = cells[i]] {
      // The spot takes the tap in the tile's stead, so it is passed on to the tile's own button.
      cell->ThisBtn->Click();
      Advance();
    };
    EndOn(spots[i], choose, Closing());
  }
  View->ShowShortBox("Feel free to choose any empty or unlocked TILE you want to fill.");
  // Above the tray: its keys stay in sight, though they wait for the tile's choice.
  const Vec2 home = View->GuideCommendPanel->CanvasPosition();
  // This can raise the box but not lower it: with the tray's top at -300 the least height is -270,
  // so a box at -400 moves up and one at -100 stays.
  View->GuideCommendPanel->SetCanvasPosition({home.x, std::max(home.y, TrayTop() + BoxAboveTray)});
}

void GuideModule::GuideLevel3() {
  const BattleUIView& board = *Board().View;
  GuideAid("If you get stuck, try to use the HINT button.", board.TsBtn, board.TSEffectStart, board.RemindBG,
           &GuideModule::UseHint);
}

void GuideModule::GuideLevel4() {
  const BattleUIView& board = *Board().View;
  GuideAid("Use Multiple Hint to reveal 3 random letters.", board.FireBtn, board.FireffectStart, board.FireBG,
           &GuideModule::UseFire);
}

// Beside the aid's own listener, which spends it.
void GuideModule::UseHint() { Closing()(); }
void GuideModule::UseFire() { Closing()(); }

// The button reads "Free", but its own listener spends stock as ever.
void GuideModule::GuideAid(const std::string& text, const Ref<Button>& button, const NodeRef& key,
                           const NodeRef& badge, Handler use) {
  View->ShowShortBox(text);
  View->MoveBox(AidBoxRise);
  // Between the board and the tray there is less room than the box, and the aids fill what lies below.
  View->RestOverScreen();
  Follow([this, key] { View->PointHandAt(key); });
  button->GetNode()->Find("Free")->SetActive(true);
  badge->SetActive(false);
  Lift(button, Taps::Allowed);
  const auto record = [] {
    // Comes before the two events, so that a listener that looks at GuideIndex finds the step
    // already done.
    Advance();
    GameEventManager::hintChangeAction.Invoke(0);
    GameEventManager::FireChangeAction.Invoke(0);
  };
  EndOn(button, record, use);
}
