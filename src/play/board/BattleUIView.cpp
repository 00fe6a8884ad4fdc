/*
 * Completes the faces of the two aid buttons once the view's widgets are bound, draws the red
 * badges, and passes player input on to the board logic. A face joins widgets that the header
 * binds by path with parts looked up by name under the button, so both sets of names must match
 * the node tree.
 */
#include "play/board/BattleUIView.h"

#include "live/pass/BattlePassLogic.h"
#include "play/board/GameLogicCtrl.h"
#include "play/board/PlayStartSound.h"
#include "progression/cards/CardMngLogic.h"
#include "progression/goals/AchievementLogic.h"

namespace {

// Takes the face by value with its stock and price widgets already set, and adds the frame, the
// free mark and the lights.
AidButtonCtrl FaceOf(const Ref<Button>& button, AidButtonCtrl face, const Ref<Node>& lights,
                     const Ref<Node>& flashes) {
  face.Frame = FindWidget<Image>(button->GetNode(), ".");
  face.Free = FindWidget<Node>(button->GetNode(), "Free");
  face.Lights = FindWidget<Node>(button->GetNode(), "Lights");
  face.LightList = lights->Children();
  face.EffectLightList = flashes->Children();
  return face;
}

}  // namespace

void BattleUIView::OnBound() {
  CanShowBanner = true;
  OwnNode().GetOrAdd<PlayStartSound>();
  HintFace = FaceOf(TsBtn,
                    {.StockBG = RemindBG,
                     .Count = RmindCount,
                     .PriceBG = RemindPriceBG,
                     .Price = RmindPrice,
                     .PriceGold = RemindPriceGold,
                     .UseFree = RemindUseFree,
                     .HalfPrice = RemindHalfPrice},
                    RemindLightList, RemindEffectLightList);
  SuperHintFace = FaceOf(FireBtn,
                         {.StockBG = FireBG,
                          .Count = FireCount,
                          .PriceBG = FirePriceBG,
                          .Price = FirePirce,
                          .PriceGold = FirePriceGold,
                          .UseFree = FireUseFree,
                          .HalfPrice = FireHalfPrice},
                         FireLightList, FireEffectLightList);
}

void BattleUIView::ShowUI() {
  const int unclaimed = AchievementLogic::Instance().UnclaimedCount();
  taskNum->SetText(unclaimed);
  taskRed->SetActive(unclaimed > 0);
  // The card badge yields to the task badge, so at most one of them shows: with 2 unclaimed
  // achievements it stays off even when there is a new card.
  cardRed->SetActive(unclaimed <= 0 && (CardMngLogic::Instance().CheckHaveNewCard() ||
                                        BattlePassLogic::Instance().CheckCanShowGetReward()));
}

void BattleUIView::OnFrame() {
  if (Input::IsAnyInputDown()) GameLogicCtrl::Get().PlayerTypeScreen();
}
