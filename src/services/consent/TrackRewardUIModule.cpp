#include "services/consent/TrackRewardUIModule.h"

#include "data/save/PlayerData.h"
#include "services/consent/AllowTrackingLogic.h"
#include "services/consent/IOS14ATT.h"
#include "ui/TopCanvasManager.h"

void TrackRewardUIModule::OnOpen() {
  View->ShowRewards();
  View->cashWidget->setCashText(PlayerData::Get().Cash);
  View->okBtn->OnClick(this, &TrackRewardUIModule::Collect);
}

Task<> TrackRewardUIModule::Collect() {
  Action whenPaid = std::exchange(okAction, nullptr);
  if (IOS14ATT::IsAuthorized()) {
    View->SetShielded(true);
    const int cashBefore = PlayerData::Get().Cash;
    AllowTrackingLogic::Instance().setRewardToPlayer();
    for (const Ref<RewardIconItem>& item : std::vector(View->itemList)) {
      if (item->type == RewardType::Cash) co_await FlyCoins(item, cashBefore);
    }
    RunOnce(whenPaid);
  }
  Close();
}

Task<> TrackRewardUIModule::FlyCoins(Ref<RewardIconItem> item, int cashBefore) {
  co_await TopCanvasManager::Instance().FlyCoinsAndCount(item->icon, View->cashWidget->coinImage,
                                                         View->cashWidget->coinText, item->count, cashBefore);
  GameEventManager::cashChangeAction.Invoke(PlayerData::Get().Cash);
}
