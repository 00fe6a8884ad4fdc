/*
 * Pairs each pop-up name with a test that says whether it is due and a function that shows it.
 * PopupOrderManager finds an entry by name, runs the test while it builds a chain, and later calls
 * the show function with a continuation that lets the chain go on. Several show functions save a
 * flag that the matching test reads, so a pop-up does not come back on the next occasion. Some
 * tests change state too, so calling one is not free of effects.
 */
#include "ui/AutomaticPopups.h"

#include "core/DateTimeUtil.h"
#include "core/ListExtension.h"
#include "data/save/OtherData.h"
#include "data/save/PlayerData.h"
#include "live/bonus/BonusRules.h"
#include "live/bonus/DailyRewordModule.h"
#include "live/challenge/ChallengeRules.h"
#include "live/challenge/DailyChanllengeTsModule.h"
#include "live/midweek/FlowerArrangementModule.h"
#include "live/midweek/MidWeekActivityData.h"
#include "live/midweek/MidWeekRules.h"
#include "live/pass/BPGoldenShowRewardUIModule.h"
#include "live/pass/BattlePassData.h"
#include "live/pass/BattlePassLogic.h"
#include "live/pass/BattlePassStartUIModule.h"
#include "live/race/MedalRaceModule.h"
#include "live/race/MedalRaceResultModule.h"
#include "live/race/RaceRules.h"
#include "live/race/WeekendActivityData.h"
#include "play/rating/AppraisalModule.h"
#include "play/rating/RatingRules.h"
#include "play/settlement/SettlementModule.h"
#include "shop/membership/MembershipBonusModule.h"
#include "shop/membership/MembershipRules.h"
#include "shop/membership/SubscriptionResultModule.h"
#include "shop/membership/SubscriptionUIModule.h"
#include "shop/offers/LimitedSaleModule.h"
#include "shop/offers/OfferRules.h"
#include "shop/offers/TSUIModule.h"
#include "shop/store/IAPLogic.h"
#include "track/ShopEvents.h"

namespace {

// The order matters for a module built on ScreenModuleBase. Its StartModule first finishes a close
// that is still running, which would use up `next` too early if it were already stored. A module
// that refuses to open is covered as well, because SetAction then runs the action at once within
// the same frame.
template <class Module>
void OpenWith(int param, Action next) {
  GetModule<Module>()->StartModule(param);
  GetModule<Module>()->SetAction(std::move(next));
}

// The parameter is a template argument so that each instance fits the plain function pointer in
// the table, which has no room for a captured value.
template <class Module, int Param = 0>
void Open(Action next) {
  OpenWith<Module>(Param, std::move(next));
}

bool IsSaleDue() {
  return GameLogic::CheckShopPackType() == OfferShown && !OtherData::Get().LimitedPanelIsShow1;
}

// The flag is saved before the panel opens, so quitting while the sale is on screen still counts
// as having shown it.
void ShowSale(Action next) {
  OtherData::Get().LimitedPanelIsShow1 = true;
  OtherData::Get().Save();
  // A payer's button waits for this pop-up, which may come long after the home screen has looked.
  GameLogic::RefreshOfferButtons();
  OpenLimitedSaleUITrackEvent{.From = OpenLimitedSaleUIFrom::FirstPop}.Trigger();
  Open<LimitedSaleModule>(std::move(next));
}

constexpr int ChallengeUnlock = GameLogic::ChallengeUnlockTip;
constexpr int ChallengeReminder = GameLogic::ChallengeReminderTip;

// One check answers which tip is wanted, if any, so the unlock and reminder rows are never both
// due for the same answer.
template <int Tip>
bool IsChallengeTipDue() {
  return GameLogic::CheckDailyChallengeTsCanShow() == Tip;
}

// The introduction leads straight into the challenge, so the chain ends with it.
template <int Tip>
void ShowChallengeTip(Action next) {
  GetModule<DailyChanllengeTsModule>()->StartModule(Tip);
  GetModule<DailyChanllengeTsModule>()->SetAction([next](bool wasDismissed) {
    // An accepted introduction never calls `next`, so the rows behind it and the chain's final
    // action do not run. The reminder goes on either way.
    if (wasDismissed || Tip == ChallengeReminder) next();
  });
}

// The saved Type picks between the two race kinds, so at most one of their rows is due.
// CheckShowFirstTS comes last and is asked only when the activity can show and is of this kind.
template <WeekendActivityType Type>
bool IsRaceStartDue() {
  return GameLogic::CheckActivityCanShow() && WeekendActivityData::Get().Type == Type &&
         GameLogic::CheckShowFirstTS();
}

// The saved Type separates the rows here too, while both kinds share ShowRaceResult.
template <WeekendActivityType Type>
bool IsRaceResultDue() {
  return GameLogic::CheckCanGetRankReward() && WeekendActivityData::Get().Type == Type &&
         GameLogic::CheckMedalResult() == RaceButtonState::ResultDue;
}

Task<> ConfirmFinalStanding() {
  // The reward check is repeated after the wait because the update may have changed the standing
  // or taken time in which the claim lapsed. Without both successes IsEndData stays as it was, and
  // a later chain asks again.
  if (!co_await SettlementModule::UpdateScore() || !GameLogic::CheckCanGetRankReward()) co_return;
  WeekendActivityData::Get().IsEndData = true;
  WeekendActivityData::Get().Save();
}

// Until the server has confirmed the standing, the results wait for a later chain.
void ShowRaceResult(Action next) {
  if (WeekendActivityData::Get().IsEndData)
    return Open<MedalRaceModule, MedalRaceModule::FromPopups>(std::move(next));
  // The chain moves on before the request starts, so a slow or failed connection cannot hold up
  // the other pop-ups. Once the request has set IsEndData, the next chain that finds the result
  // due opens the race screen instead.
  next();
  ConfirmFinalStanding().Detach();
}

// Cheap saved state is read first: once ShowMidWeekStart has set IsTsStartActivity, the row stays
// quiet until something clears that flag.
template <MidWeekKind Kind>
bool IsMidWeekStartDue() {
  return !MidWeekActivityData::Get().IsTsStartActivity &&
         GameLogic::GetMindWeekIsPlaying(Race::PlayersLevel) &&
         MidWeekActivityData::Get().MidWeekType == Kind;
}

// Flower and cake share this function and the same module; only their tests differ.
void ShowMidWeekStart(Action next) {
  Open<FlowerArrangementModule>(std::move(next));
  MidWeekActivityData::Get().IsTsStartActivity = true;
  MidWeekActivityData::Get().Save();
}

// `Shown` points to the member that remembers the notice, so StartGuide and OverGuide are kept
// apart while one function serves both. It is saved before the screen opens.
template <bool BattlePassData::* Shown, int Param>
void ShowSeasonNotice(Action next) {
  BattlePassData::Get().*Shown = true;
  BattlePassData::Get().Save();
  Open<BattlePassStartUIModule, Param>(std::move(next));
}

void ShowGoldenTicket(Action next) {
  const int stage = BattlePassLogic::Instance().GetGoldenTicketBuyLevel();
  BattlePassData& pass = BattlePassData::Get();
  // Each stage is recorded once: with {2} saved, stage 5 gives {2, 5}, and showing stage 5 again
  // leaves the list alone.
  if (!ListExtension::Contains(pass.BuyGoldenGuide, stage)) pass.BuyGoldenGuide.push_back(stage);
  pass.Save();
  OpenWith<BPGoldenShowRewardUIModule>(stage, std::move(next));
}

// Due only when the check says Invalid while the player is still recorded as a member; other
// results leave the membership untouched. The expiry is recorded here, before the last condition,
// so it takes effect even when that condition keeps the pop-up from showing.
bool HasMembershipExpired() {
  const SubscriptionValidity validity = GameLogic::CheckSubsIsValid();
  Log::Info("CheckSubsIsValid result:{}", static_cast<int>(validity));
  if (validity != SubscriptionValidity::Invalid || !PlayerData::Get().IsMembership()) return false;
  IAPLogic::Instance().SetSubscriptionExpired();
  return GameLogic::IsOpenSubscriptionName();
}

// Only the date is kept, without the time of day, so later comparisons work on whole days.
void ShowMembershipOffer(Action next) {
  OtherData::Get().LastShowSubscriptionTime = DateTimeUtil::Now().Date();
  OtherData::Get().Save();
  OpenMembershipUITrackEvent{.From = OpenMembershipUIFrom::Pop}.Trigger();
  Open<SubscriptionUIModule>(std::move(next));
}

// Names must match the rows of "PopupOrder" exactly, since a name missing here is never due. The
// sequence of a chain comes from that table, not from the order of these lines. "membershipInfo"
// is never due by its test, so it shows only when asked for directly by name.
const AutomaticPopup Popups[] = {
    {"sale", IsSaleDue, ShowSale},
    {"removeAd", GameLogic::CheckCanShowRemoveAds, Open<TSUIModule>},
    {"rate", GameLogic::CheckCanShowRate, Open<AppraisalModule>},
    {"dailyReward", GameLogic::CheckDailWordCanShow, Open<DailyRewordModule>},
    {"dailyChallengeUnlock", IsChallengeTipDue<ChallengeUnlock>, ShowChallengeTip<ChallengeUnlock>},
    {"dailyChallengeRecommend", IsChallengeTipDue<ChallengeReminder>, ShowChallengeTip<ChallengeReminder>},
    {"medalracebegin", IsRaceStartDue<WeekendActivityType::Badge>,
     Open<MedalRaceResultModule, MedalRaceResultModule::Invitation>},
    {"combomasterbegin", IsRaceStartDue<WeekendActivityType::PraiseCombo>,
     Open<MedalRaceResultModule, MedalRaceResultModule::Invitation>},
    {"medalraceresult", IsRaceResultDue<WeekendActivityType::Badge>, ShowRaceResult},
    {"combomasterresult", IsRaceResultDue<WeekendActivityType::PraiseCombo>, ShowRaceResult},
    {"flowerarrangementbegin", IsMidWeekStartDue<MidWeekKind::Flower>, ShowMidWeekStart},
    {"caketimebegin", IsMidWeekStartDue<MidWeekKind::Cake>, ShowMidWeekStart},
    {"battlepassbegin", [] { return BattlePassLogic::Instance().CheckBattlePassStartGuideCanShow(); },
     ShowSeasonNotice<&BattlePassData::StartGuide, BattlePassStartUIModule::SeasonStarted>},
    {"battlepassfinfinish", [] { return BattlePassLogic::Instance().CheckBattlePassOverGuideCanShow(); },
     ShowSeasonNotice<&BattlePassData::OverGuide, BattlePassStartUIModule::SeasonOver>},
    {"goldenticketbuy", [] { return BattlePassLogic::Instance().CheckGoldenTicketBuyCanShow(); },
     ShowGoldenTicket},
    {"membershipReward", GameLogic::CheckCanShowSubscriptionDaily, Open<MembershipBonusModule>},
    {"membershipExpire", HasMembershipExpired, Open<SubscriptionResultModule>},
    {"membershipInfo", [] { return false; }, ShowMembershipOffer},
};

}  // namespace

// The result points into the constant table, so it stays valid for the whole run and must not be
// freed. If a name stood there twice, the first entry would win.
const AutomaticPopup* AutomaticPopup::Find(std::string_view name) {
  const auto* found = std::ranges::find(Popups, name, &AutomaticPopup::name);
  return found == std::end(Popups) ? nullptr : found;
}
