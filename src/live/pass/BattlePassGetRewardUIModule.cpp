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

void BattlePassGetRewardUIModule::Collect() {
  View->SetShielded(true);
  const auto coins =
      std::ranges::find(RewardList, ItemData::Coins, [](const auto& item) { return item->Data.Type; });
  if (coins == RewardList.end()) return Dismiss();

  const int amount = (*coins)->Data.Num;
  TopCanvasManager::Instance().PlayCoinFly(
      (*coins)->Icon, View->GoldImage, View->CashText, amount, [this, amount] {
        GameEventManager::cashChangeAction.Invoke(BattleData::Instance().OldCash += amount);
        DOTimer::Delay(this, "close", CloseSeconds, [this] { Dismiss(); });
      });
}

void BattlePassGetRewardUIModule::Dismiss() {
  PlayCloseSound();
  CloseAtOnce();
}
