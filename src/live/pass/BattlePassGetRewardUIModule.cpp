/*
 * Shows a list of items in cells and, on the closing tap, flies the coins to the cash total before
 * it dismisses the screen. Init stores the list and builds the cells; Collect later looks for the
 * coins in those cells, so it depends on Init having run.
 */
#include "live/pass/BattlePassGetRewardUIModule.h"

#include "core/AssetRules.h"
#include "play/BattleData.h"
#include "ui/TopCanvasManager.h"

namespace {

constexpr float NoAdsIconScale = 1.2f;
constexpr float IconScale = 0.7f;

}  // namespace

void BattlePassGetRewardUIModule::Init(const std::vector<ItemData>& datalist) {
  GetReward = datalist;
  View->CloseBtn->OnClick(this, &BattlePassGetRewardUIModule::Collect);
  InitRewardPos();
}

void BattlePassGetRewardUIModule::InitRewardPos() {
  RewardList = GameLogic::AddChildrenInLayoutGroup<MedalBoxItemCtrl>(View->ItemParent, View->Item,
                                                                     static_cast<int>(GetReward.size()));
  for (size_t i = 0; i < GetReward.size(); ++i) {
    const bool isNoAds = GetReward[i].Type == ItemData::NoAds;
    RewardList[i]->Icon->GetNode()->SetScale(isNoAds ? NoAdsIconScale : IconScale);
    // The amount of an ad removal means nothing.
    RewardList[i]->Init(isNoAds ? ItemData{ItemData::NoAds} : GetReward[i]);
  }
  View->CashText->SetText(BattleData::Instance().OldCash);
}

Task<> BattlePassGetRewardUIModule::Collect() {
  // Goes up before the first wait, so that taps during the flight do not start it again.
  View->SetShielded(true);
  const auto coins =
      std::ranges::find(RewardList, ItemData::Coins, [](const auto& item) { return item->Data.Type; });
  // Without coins there is nothing to count up, and the screen closes at once. With several coin
  // cells, the first one flies.
  if (coins == RewardList.end()) co_return Dismiss();

  co_await TopCanvasManager::Instance().FlyCoins((*coins)->Icon, View->GoldImage, View->CashText,
                                                 (*coins)->Data.Num);
  GameEventManager::cashChangeAction.Invoke(BattleData::Instance().OldCash);
  co_await WaitSeconds(CloseSeconds);
  Dismiss();
}
