#include "live/pass/BattlePassGetRewardUIModule.h"

#include "core/AssetRules.h"
#include "play/BattleData.h"
#include "ui/TopCanvasManager.h"

void BattlePassGetRewardUIModule::Init(const std::vector<ItemData>& datalist) {
  RewardList = GameLogic::AddChildrenInLayoutGroup<MedalBoxItemCtrl>(View->ItemParent, View->Item,
                                                                     static_cast<int>(datalist.size()));
  for (size_t i = 0; i < datalist.size(); ++i) {
    // The amount of an ad removal means nothing.
    RewardList[i]->Init(datalist[i].Type == ItemData::NoAds ? ItemData{ItemData::NoAds} : datalist[i]);
  }
  View->CashText->SetText(BattleData::Instance().OldCash);
  View->CloseBtn->OnClick(this, &BattlePassGetRewardUIModule::Collect);
}

Task<> BattlePassGetRewardUIModule::Collect() {
  View->SetShielded(true);
  const auto coins =
      std::ranges::find(RewardList, ItemData::Coins, [](const auto& item) { return item->Data.Type; });
  if (coins == RewardList.end()) co_return Dismiss();

  co_await TopCanvasManager::Instance().FlyCoins((*coins)->Icon, View->GoldImage, View->CashText,
                                                 (*coins)->Data.Num);
  GameEventManager::cashChangeAction.Invoke(BattleData::Instance().OldCash);
  co_await WaitSeconds(CloseSeconds);
  Dismiss();
}
