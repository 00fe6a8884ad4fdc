/*
 * Gathers small rules about ads: who sees banners, whether a video is ready, what one pays and how
 * it is counted. The coin amounts come from GameConfig, the bonus percent and its badge from the
 * card logic.
 */
#include "shop/ads/AdRules.h"

#include "core/GameConfig.h"
#include "data/save/OtherData.h"
#include "data/save/PlayerData.h"
#include "progression/cards/CardMngLogic.h"
#include "shop/ads/AdMng.h"
#include "ui/TSUIManager.h"

namespace GameLogic {

namespace Video = GameConfig::Ad::RewardedVideo;

bool CheckBannerCanShow() {
  const PlayerData& player = PlayerData::Get();
  return !player.IsRemoveAd() && !player.IsMembership() && player.Level >= GameConfig::Ad::Banner::Level();
}

bool RequireVideo() {
  if (AdMng::Instance().IsRewardedAvailable()) return true;
  TSUIManager::Instance().ShowTS(TSUIManager::NetworkProblem, TSType::Plain);
  return false;
}

void CountVideo() {
  constexpr int NoTripleOffer = -1;
  OtherData& other = OtherData::Get();
  // With -1 stored, just the two general counters rise. WatchVideoTime is the one that
  // AdLogic::CanWatchRV holds against the allowance.
  if (other.LastLargeWatchVideLevelid != NoTripleOffer) ++other.WatchLargewatchTime;
  ++other.WatchVideoTime;
  ++other.WatchVideoAllTime;
  other.Save();
}

int GetGameWatchVideoCash() { return Video::GameCash(); }

int GetRewordVideoCash(ClearKind type) {
  if (type == ClearKind::DailyChallenge) return Video::DCCash();
  // Whatever is neither a daily challenge nor a chapter gets the level-clear amount.
  return type == ClearKind::Chapter ? Video::ChapterCash() : Video::LevelClearCash();
}

void ShowVideoBonus(const Ref<Text>& label) {
  int percent = 0;
  // Called with 0 coins just for the percent it writes through the pointer; the returned value is
  // ignored.
  CardMngLogic::Instance().BackRvReward(0, &percent);
  ShowVideoBonus(label, percent);
}

void ShowVideoBonus(const Ref<Text>& label, int percent) {
  label->SetText(fmt::format("+{}%", percent));
  label->Parent()->SetActive(CardMngLogic::Instance().CheckRvMoreReward());
}

}  // namespace GameLogic
