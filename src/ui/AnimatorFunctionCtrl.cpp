/*
 * Passes animation events on to the code that has to react, by way of a component on the animated
 * node. AddTo is the way in: it adds the component only to views whose animator raises a listed
 * event, and OnBound then subscribes the handlers. A handler that calls a module first checks that
 * it is loaded, and otherwise drops the event.
 */
#include "ui/AnimatorFunctionCtrl.h"

#include "core/AudioMng.h"
#include "live/challenge/DailyChanllengeModule.h"
#include "play/BattleData.h"
#include "play/board/GameLogicCtrl.h"
#include "play/settlement/SettlementModule.h"
#include "ui/ModuleMaster.h"

namespace {

using Handler = void (AnimatorFunctionCtrl::*)();

// The strings must match the events raised by the animator letter for letter, odd spellings
// included. AddTo and OnBound both read this table, so a new event needs only a row and its
// method.
constexpr std::pair<const char*, Handler> Events[] = {
    {"Moveani", &AnimatorFunctionCtrl::Moveani},
    {"SettlemengPause", &AnimatorFunctionCtrl::SettlemengPause},
    {"PlayShopPackAni", &AnimatorFunctionCtrl::PlayShopPackAni},
    {"GameStartOver", &AnimatorFunctionCtrl::GameStartOver},
    {"PlayDcStarSound", &AnimatorFunctionCtrl::PlayDcStarSound},
};

}  // namespace

void AnimatorFunctionCtrl::AddTo(const Ref<Node>& view) {
  const Ref<Animator> ani = view->Get<Animator>();
  if (!ani) return;
  const bool called =
      std::ranges::any_of(Events, [&](const auto& event) { return ani->RaisesEvent(event.first); });
  // GetOrAdd keeps a second call on the same view from adding a second component.
  if (called) view->GetOrAdd<AnimatorFunctionCtrl>();
}

void AnimatorFunctionCtrl::OnBound() {
  Module = GetModule<DailyChanllengeModule>();
  // Not tested for null, as AddTo adds the component only where it has found an Animator.
  const Ref<Animator> ani = OwnNode().Get<Animator>();
  for (const auto& [event, handler] : Events) ani->OnEvent(event, this, handler);
}

void AnimatorFunctionCtrl::Moveani() {
  // Module was looked up once in OnBound, while the handlers below look theirs up at each event.
  if (Module && Module->IsLoaded()) Module->MoveStart();
}

void AnimatorFunctionCtrl::SettlemengPause() {
  const Ref<SettlementModule> settlement = GetModule<SettlementModule>();
  if (settlement->IsLoaded()) settlement->AniPause();
}

void AnimatorFunctionCtrl::PlayShopPackAni() {
  const Ref<GameLogicCtrl> board = GetModule<GameLogicCtrl>();
  if (board->IsLoaded()) board->PlayShopPac();
}

void AnimatorFunctionCtrl::GameStartOver() {
  const Ref<GameLogicCtrl> board = GetModule<GameLogicCtrl>();
  if (board->IsLoaded()) board->StartAniOverFunc();
}

void AnimatorFunctionCtrl::PlayDcStarSound() {
  // Outside a daily challenge the same animation plays without this sound.
  if (BattleData::Instance().IsDailyChallenge()) PlaySound("dc_star");
}
