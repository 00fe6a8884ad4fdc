/*
 * Draws the state of an Aid on a button: Show sets the labels and panels, then has ShowLights
 * bring the row of lights to the counted uses. The lights' active flags are the only memory of the
 * previous state, and comparing against them decides what flashes. LightList and EffectLightList
 * must match in length and order, as one index serves both.
 */
#include "play/board/AidButtonCtrl.h"

#include "data/save/PlayerData.h"
#include "data/tables/LevelTables.h"
#include "play/BattleData.h"
#include "play/board/Aid.h"
#include "progression/tutorial/TutorialRules.h"

namespace {

// For one direction; fading in and out takes 0.6 seconds together.
constexpr float FlashSeconds = 0.3f;

bool IsBeingPresented(const Aid& aid) {
  const auto& level = BattleData::Instance().NowLevelData;
  return level && level->Id == aid.TutorialLevel() && GameLogic::CheckGuideCanShow(level->Id);
}

}  // namespace

void AidButtonCtrl::Show(const Aid& aid) {
  Count->SetText(aid.Stock());
  Price->SetText(aid.Price());
  Free->SetActive(false);
  HalfPrice->SetActive(PlayerData::Get().IsMembership());

  const bool hasLights = aid.HasFreeUses();
  Frame->SetSprite(hasLights ? "BattleUI/light3bg" : "BattleUI/BtnBG");
  Lights->SetActive(hasLights);
  ShowLights(hasLights ? aid.CountedUses() : 0);

  const bool isFree = aid.IsNextFree();
  const bool readsFree = isFree && hasLights;
  Price->SetActive(!readsFree);
  PriceGold->SetActive(!readsFree);
  UseFree->SetActive(readsFree);
  // With stock in hand the price panel shows only when the next use is free, since Pay takes a
  // free use before stock.
  PriceBG->SetActive(isFree || aid.Stock() <= 0);
  // In the level that presents the aid the stock badge stays hidden, unless the next use is free.
  StockBG->SetActive(aid.Stock() > 0 && (isFree || !IsBeingPresented(aid)));
}

void AidButtonCtrl::ShowLights(int lit) {
  // Read before the loop, which may switch lights off and so change the answer.
  const bool wereAllLit =
      std::ranges::all_of(LightList, [](const Ref<Node>& light) { return light->IsActive(); });
  for (size_t i = 0; i < LightList.size(); ++i) {
    Tweens::Kill(EffectLightList[i]);
    EffectLightList[i]->SetAlpha(0);
    const bool isLit = std::cmp_less(i, lit);
    if (isLit == LightList[i]->IsActive()) continue;
    // In a row of three, going from 2 to 3 flashes the last light on, and going from 3 to 0
    // flashes all of them off. Going from 2 to 0 turns two off without a flash.
    if (isLit || wereAllLit) {
      FlashLight(i, isLit);
    } else {
      LightList[i]->SetActive(false);
    }
  }
}

// The light changes at the peak of the flash.
void AidButtonCtrl::FlashLight(size_t index, bool turnsOn) {
  const Ref<Node> flash = EffectLightList[index];
  // The callback captures the nodes themselves, so it needs neither this object nor its lists when
  // it runs.
  Tweens::Fade(flash, 1, FlashSeconds)->OnComplete([flash, light = LightList[index], turnsOn] {
    light->SetActive(turnsOn);
    Tweens::Fade(flash, 0, FlashSeconds);
  });
}
