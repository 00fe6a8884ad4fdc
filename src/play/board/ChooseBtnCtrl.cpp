/*
 * Keeps the count of one tray letter and draws its face to match. A click offers the letter to the
 * board logic, and a copy is used up only if the answer says it was taken; BackWord returns one.
 * Whatever changes the count first stops the running animation.
 */
#include "play/board/ChooseBtnCtrl.h"

#include "core/DOTimer.h"
#include "play/board/GameLogicCtrl.h"

namespace {

constexpr float AnimationSeconds = 0.3f;

}  // namespace

void ChooseBtnCtrl::Init(std::string letter, int count) {
  ThisWord = std::move(letter);
  NumCount = count;
  OwnNode().SetName("Letter" + Strings::Upper(ThisWord));
  NormalAni();
  SetType();
  ThisBtn->OnClick(this, [this] { OutWord(/*playani=*/true); });
}

void ChooseBtnCtrl::OutWord(bool playani) {
  if (NumCount <= 0) return;
  const auto onAnswer = [this](bool isTaken) {
    if (isTaken) UseThisWordOnce(/*play=*/false);
  };
  GameLogicCtrl::Get().EnterWord(this, onAnswer, playani);
}

void ChooseBtnCtrl::UseThisWordOnce(bool play) {
  NormalAni();
  --NumCount;
  // The last copy keeps its face while it shrinks; CloseAni blanks it at the end.
  if (play && NumCount <= 0) {
    timer = StartRoutine(CloseAni());
    return;
  }
  SetType();
  if (play) timer = StartRoutine(OpenAni());
}

void ChooseBtnCtrl::BackWord(bool istsback) {
  NormalAni();
  ++NumCount;
  SetType();
  if (istsback) timer = StartRoutine(OpenAni());
}

void ChooseBtnCtrl::SetType() {
  const bool isStocked = NumCount > 0;
  SetIcon(isStocked ? ThisWord : "");
  SetbgIcon(isStocked ? EnteredBackground : "");
  RefreshNum();
}

void ChooseBtnCtrl::RefreshNum() {
  Num->SetText(NumCount);
  Num->Parent()->SetActive(NumCount > 1);
}

void ChooseBtnCtrl::NormalAni() {
  // A routine left running would play its closing step later, over the state that the next change
  // has drawn.
  timer.Stop();
  Ani->Play("kuabudong");
}

Task<> ChooseBtnCtrl::OpenAni() {
  Ani->Play("kuaidonghua");
  co_await DOTimer::WaitFor(this, "closetime", AnimationSeconds);
  Ani->Play("kuabudong");
}

Task<> ChooseBtnCtrl::CloseAni() {
  Ani->Play("kuaisuoxiao");
  co_await DOTimer::WaitFor(this, "closetime", AnimationSeconds);
  SetType();
}
