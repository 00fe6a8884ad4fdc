/*
 * Pays a member's coins in one pass while the screen opens: stamp the time, grant, then log the
 * event. Close and Collect differ in the coin flight, not in the payment, since the coins are
 * already in the balance by then.
 */
#include "shop/membership/MembershipBonusModule.h"

#include "core/DateTimeUtil.h"
#include "core/GameConfig.h"
#include "data/save/OtherData.h"
#include "play/BattleData.h"
#include "shop/store/StoreRules.h"
#include "track/ShopEvents.h"

using GameConfig::Membership::EveryDayCash;

void MembershipBonusModule::OnOpen() {
  ShowCash(View->CashText);
  View->ShowRewardNum->SetText(fmt::format("+{}", EveryDayCash));
  View->Close->OnClick(this, &MembershipBonusModule::Close);
  View->Collect->OnClick(this, &MembershipBonusModule::Collect);

  OtherData::Get().LastGetSubscriptionTimeDR = DateTimeUtil::Now();
  OtherData::Get().Save();
  // The old balance has to be read before AddCash, because SetCashChange below is given it.
  BattleData::Instance().OldCash = PlayerData::Get().Cash;
  PlayerData::Get().AddCash(EveryDayCash, true);
  SetCashChange(BattleData::Instance().OldCash);
  MembershipDailyRewardTrackEvent{.RewardCash = EveryDayCash}.Trigger();
}

void MembershipBonusModule::Collect() {
  View->SetShielded(true);
  GameLogic::FlyGrantedCoins(View->ShowRewardNum, View->GoldImage, View->CashText, EveryDayCash,
                             [this] { Close(); });
}
