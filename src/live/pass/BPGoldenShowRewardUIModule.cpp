/*
 * Fills the golden ticket's offer with one cell for each reward kind listed for the stage in
 * Param. InitItemList looks the kinds up and adds the cells; a cell's Init then draws its icon and
 * the golden track's total of that kind below OldLevel.
 */
#include "live/pass/BPGoldenShowRewardUIModule.h"

#include "core/AssetRules.h"
#include "core/GameConfig.h"
#include "live/pass/BattlePassData.h"
#include "live/pass/BattlePassLogic.h"
#include "live/pass/PassArt.h"

void ShowRewardItemCtrl::Init(PassReward type) {
  Type = type;
  GoldenBG->SetSprite(PassArt::GoldenBackgroundOf(Type));
  InstanceReward();
  AddLisner();
}

void ShowRewardItemCtrl::InstanceReward() {
  PassArt::Show(*GoldenIcon, *GoldenNumText, PassArt::IconOf(Type), {{Type, GetAllValueByType(Type)}});
}

int ShowRewardItemCtrl::GetAllValueByType(PassReward type) {
  return BattlePassLogic::Instance().GetAllValueByType(type, BattlePassData::Get().OldLevel);
}

// A stage that is not in ShowRewardDic leaves the list empty, and so gives no cells.
void BPGoldenShowRewardUIModule::InitItemList() {
  std::vector<int> types;
  for (const auto& [stage, shown] : GameConfig::BattlePass::ShowRewardDic) {
    if (stage == Param) types.assign(shown.begin(), shown.end());
  }
  const auto cells = GameLogic::AddChildrenInLayoutGroup<ShowRewardItemCtrl>(View->ItemParent, View->Item,
                                                                             static_cast<int>(types.size()));
  for (size_t i = 0; i < cells.size(); ++i) cells[i]->Init(PassReward{types[i]});
}
