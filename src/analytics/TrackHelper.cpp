/*
 * Answers the trackers' questions by reading the game's shared objects on each call; no answer is
 * stored here, so it can change between two events. The running puzzle's mode comes from
 * BattleData, and the signed level number, the level's name and its kind build on it. Hint prices
 * pass through one membership discount, while the wealth figure uses the undiscounted ones. Screen
 * names come from a fixed table, adjusted for the daily challenge.
 */
#include "analytics/TrackHelper.h"

#include "core/GameConfig.h"
#include "data/save/PlayerData.h"
#include "data/save/StatData.h"
#include "data/tables/IapShopTable.h"
#include "data/tables/LevelTables.h"
#include "live/race/WeekendActivityData.h"
#include "play/BattleData.h"
#include "play/board/GameLogicCtrl.h"
#include "play/board/LoadTestDta.h"
#include "play/levels/LevelDiffAutoAdaptor.h"
#include "progression/cards/CardData.h"
#include "progression/cards/CardMngLogic.h"
#include "shop/store/IAPLogic.h"

namespace TrackHelper {
namespace {

using ScreenName = std::pair<std::string_view, std::string_view>;

// Searched from the top by exact name, so the first of two equal keys would win. Several windows
// may share one screen name, and a row that says "Game" is renamed during a daily challenge by
// ChangeUI2ScreenName.
constexpr ScreenName UI2Screen[] = {
    {"GameLogicCtrlPanel", "Game"},
    {"ContinuousSuccess", "Game"},
    {"ShopUI", "Shop"},
    {"SubscriptionUI", "Membership"},
    {"LimitedSaleUI", "Sale"},
    {"RewardedVideoUI", "RewardedVideo"},
    {"DCCalendar", "DCCalendar"},
    {"CardSetsUI", "CardSet"},
    {"CardGroupDisUI", "Card"},
    {"CardGroupEffectUI", "CardEffect"},
    {"Task", "TaskAchievement"},
    {"Settlement", "Clear"},
    {"MainUI", "Main"},
    {"PausedUI", "Paused"},
    {"NewSetting", "Setting"},
    {"SettingUI", "Setting"},
    {"ChooseCopyUI", "LevelList"},
    {"HelpUI", "Help"},
    {"Loading", "Loading"},
    {"DCTip", "DCTip"},
    {"WheelrewardUI", "LuckySpin"},
    {"LuckSpinRewardGetUI", "LuckySpinResult"},
    {"MedalBoxGet", "WeekendActivityStageReward"},
    {"ChangeNickNameUI", "WeekendActivityChangeName"},
    {"MedalRaceResult", "WeekendActivityTip"},
    {"MedalRaceTs", "WeekendActivityLeague"},
    {"MedalRaceUI", "WeekendActivityRank"},
    {"WeekendTicketUI", "WeekendActivitySpin"},
    {"ProfileUI", "WeekendActivityRecord"},
    {"FlowerArrangement", "MidWeek"},
    {"DailyReword", "DailyBonus"},
    {"MembershipBonusUI", "MembershipDailyBonus"},
    {"SubscriptionResultUI", "MembershipResult"},
    {"AppraisalUI", "Rate"},
    {"NotificationsUI", "iOSNotificationHelp"},
    {"GuideUI", "Guide"},
    {"TSUI", "RemoveAd"},
    {"TSUIManager", "Tip"},
    {"GetRewordManager", "RewordTip"},
    {"UpdateUI", "VersionUpdate"},
    {"UpdateRewardsUI", "VersionUpdateReward"},
    {"TopCanvas", "Other"},
    {"UIRoot", "Other"},
    {"FinishAchievement", "Other"},
    {"GetCardUI", "Other"},
    {"AllowTrackingUI", "Other"},
    {"TrackRewardUI", "Other"},
    {"SignInUI", "Other"},
    {"SaveLoadUI", "Other"},
    {"CloudDataSelectUI", "Other"},
    {"SaveLoadConfirmUI", "Other"},
    {"BattlePassStartUI", "Other"},
    {"WordDayUI", "Other"},
};

// Integer division drops the half coin: a member pays 12 for a list price of 25.
int AsPaid(int listPrice) { return PlayerData::Get().IsMembership() ? listPrice / 2 : listPrice; }

}  // namespace

// With no puzzle loaded the answer is still one of the two modes; GetLevelKind is the one that can
// say None.
PuzzleType GetRunningPuzzleType() {
  return BattleData::Instance().IsDailyChallenge() ? PuzzleType::DC : PuzzleType::Regular;
}

int GetRunningPuzzleLevel() {
  const BattleData& battle = BattleData::Instance();
  // The sign carries the mode: daily-challenge level 12 comes back as -12, so callers can test for
  // a negative number. Missing level data gives 0 in both modes, which such a test takes as
  // regular.
  if (IsDC()) return battle.DCNowLevelData() ? -battle.DCNowLevelData()->Id : 0;
  return battle.NowLevelData ? battle.NowLevelData->Id : 0;
}

bool IsRegularReplay() { return GetRunningPuzzleLevel() < PlayerData::Get().Level; }

std::string GetRunningPuzzleLevelName() {
  return fmt::format("{}{}", IsDC() ? "dc_level_$" : "level_", GetRunningPuzzleLevel());
}

std::string GetRunningPuzzleMd5() { return LoadTestDta::Instance().Digest(); }
bool IsInGameScreen() { return GetModule<GameLogicCtrl>()->IsOpen(); }

LevelKind GetLevelKind() {
  if (!IsInGameScreen() || GetRunningPuzzleLevel() == 0) return LevelKind::None;
  return IsDC() ? LevelKind::DC : LevelKind::Regular;
}

std::string GetDCRunningPuzzleDate() { return BattleData::Instance().ChallengeDay.DateKey(); }
int GetLevelDiff(bool isDC) { return LevelDiffAutoAdaptor::Instance().GetDiffIdx(isDC); }
int CalcTotalRegularLevelNum() { return PlayerData::Get().Level + StatData::Get().LevelReplayStartNum; }

float CalcHinNum() {
  const PlayerData& player = PlayerData::Get();
  // Held as a float so that both divisions keep their fractions; it must not be 0. With prices of
  // 100 and 250, 2 super hints, 3 hints and 450 coins come to 5 + 3 + 4.5 = 12.5.
  const float hintCash = GameConfig::HintCash();
  return GameConfig::SuperHintCash() / hintCash * player.SuperHintNum + player.HintNum +
         player.Cash / hintCash;
}

int GetItemNumByKind(ItemKind kind) {
  switch (kind) {
    case ItemKind::Hint: return PlayerData::Get().HintNum;
    case ItemKind::SuperHint: return PlayerData::Get().SuperHintNum;
    case ItemKind::WeekendLuckySpinTicket: return WeekendActivityData::Get().TicketNum;
  }
  return 0;
}

int GetHintCash() { return AsPaid(GameConfig::HintCash()); }
int GetSuperHintCash() { return AsPaid(GameConfig::SuperHintCash()); }
// Unlike the two hint prices, this one is the same for members.
int GetDCPlayExpireCash() { return GameConfig::DC::ExpireCash; }

int GetCardNum() { return static_cast<int>(CardData::Get().GetCardItemDataList.size()); }

int GetCardSetNum() {
  // The table check comes first, so CardMngLogic is not asked before the tables are loaded.
  return GameTable::IsInit() ? static_cast<int>(CardMngLogic::Instance().GetOpenCardGroupList().size()) : 0;
}

int GetCardSetFullNum() {
  return GameTable::IsInit() ? static_cast<int>(CardMngLogic::Instance().GetOpenCardGroupEffectList().size())
                             : 0;
}

int GetTotalAdNum() { return StatData::Get().ShowInterstitialAdNum + StatData::Get().FinishRewardedAdNum; }

// In single precision and cut to whole cents, as the services have always had it.
bool HasCrossedPaidMilestone(const std::string& productId) {
  constexpr float MilestoneCents = 1998;
  const IapShopElement* row = IAPLogic::Instance().getIapShopElementByProductIdGroup(productId);
  const float total = StatData::Get().Dollar;
  // Compares the total with and without this purchase. At a total of 24.97 after a product of
  // 9.99, the earlier 14.98 was below the mark, so the answer is true; a further 4.99 starts from
  // 24.97 and gives false. An unknown product gives false before its price is read.
  return row && total * 100 >= MilestoneCents && (total - row->Price) * 100 < MilestoneCents;
}

std::string ChangeUI2ScreenName(std::string_view uiName) {
  const auto* found = std::ranges::find(UI2Screen, uiName, &ScreenName::first);
  if (found == std::end(UI2Screen)) {
    // A window missing from the table is logged but still gets a name, so the caller's report can
    // go out.
    Log::Error("Unknown screen name for uiName: {}", uiName);
    return "Unknown";
  }
  return std::string(found->second == "Game" && IsDC() ? "DCGame" : found->second);
}

}  // namespace TrackHelper
