/*
 * Pays the update reward as the screen opens; the button just plays the coins' flight and closes.
 * The balance shown therefore lags behind the real one until the flight has counted it up.
 */
#include "services/update/UpdateRewardsUIModule.h"

#include "core/AppConfig.h"
#include "core/GameConfig.h"
#include "data/save/OtherData.h"
#include "data/save/PlayerData.h"
#include "track/PlayerEvents.h"
#include "ui/TopCanvasManager.h"

namespace {

constexpr int Reward = GameConfig::UpdateVersionRewardCash;

}  // namespace

// What the thanks say.
namespace UpdateConfig {

constexpr char InfoPrefix[] = "\nThank you for your update!\n \n";
constexpr char Info[] = "Optimize game performance.\n";

}  // namespace UpdateConfig

void UpdateRewardsUIModule::OnOpen() {
  View->collectBtn->OnClick(this, &UpdateRewardsUIModule::CollectGift);
  View->rewardTxt->SetText(fmt::format("+{}", Reward));
  View->updateTxt->SetText(std::string(UpdateConfig::InfoPrefix) + UpdateConfig::Info);
  // Set before AddCash below, so that the label starts from the old balance.
  View->goldTxt->SetText(PlayerData::Get().Cash);

  OtherData::Get().GetRewardsVersion = AppConfig::Version;
  OtherData::Get().Save();
  PlayerData::Get().AddCash(Reward, /*refreshall=*/true);
  UpdateVersionRewardTrackEvent{.RewardCash = Reward}.Trigger();
}

Task<> UpdateRewardsUIModule::CollectGift() {
  View->SetShielded(true);
  // Counting starts from the balance before the payment: if 500 became 600 with a reward of 100,
  // it starts at 600 - 100 = 500.
  co_await TopCanvasManager::Instance().FlyCoinsAndCount(View->sourceGold, View->goldImg, View->goldTxt,
                                                         Reward, PlayerData::Get().Cash - Reward);
  CloseAtOnce();
}
