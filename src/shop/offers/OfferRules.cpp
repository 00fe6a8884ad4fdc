/*
 * Runs the limited offer as a cycle kept in OtherData: due, open, cooling down, due again.
 * ShopOpenTime1 is 0 while no offer is open, ShopPackegStartTime1 is the moment from which the
 * cool-down is measured, and Codetime1 is its length in seconds, with 0 for not yet drawn.
 * CheckNowCanShowShopPackeg moves the cycle on by the clock, GetShowShopPackge picks a product and
 * opens it, and ClearLimitedOffer or EndBoughtOffer closes it. The saved times, not the
 * count-down, tell whether an offer is open.
 */
#include "shop/offers/OfferRules.h"

#include "core/CountDown.h"
#include "core/DateTimeUtil.h"
#include "core/GameConfig.h"
#include "core/TimeRules.h"
#include "data/save/OtherData.h"
#include "data/save/PlayerData.h"
#include "live/race/RaceRules.h"
#include "live/race/WeekendActivityData.h"
#include "shop/offers/OfferLadder.h"
#include "shop/store/ShopProduct.h"

namespace GameLogic {
namespace {

constexpr int OfferSeconds = GameConfig::OfferDuration / 1000;
constexpr int TimesBeforeStepDown = 2;
constexpr char FirstBeginnerProduct[] = "beginnerCash1";
constexpr char SecondBeginnerProduct[] = "beginnerCash2";

CountDown& OfferCountDown() {
  static CountDown countDown("Shoptime", GameEventManager::ShoppacUpdateEvent,
                             GameEventManager::ShoppacOverEvent);
  return countDown;
}

bool IsOfferOpen() { return OtherData::Get().ShopOpenTime1 != 0; }

bool IsNewcomer() {
  return !PlayerData::Get().IsBought() && PlayerData::Get().Level < GameConfig::OfferBeginner1Level;
}

void ForgetOffer() {
  OtherData& other = OtherData::Get();
  other.ShopOpenTime1 = 0;
  other.NowShowShopItemId1.clear();
  other.LimitedPanelIsShow1 = false;
}

void StartCoolDown(double start) {
  ForgetOffer();
  OtherData::Get().ShopPackegStartTime1 = start;
  OtherData::Get().Codetime1 = 0;
  OtherData::Get().Save();
}

// Empty when the ladder has nothing.
std::string PickForPayer() {
  OtherData& other = OtherData::Get();
  const std::string pick = GetScalShopPackeg(LadderStep::Up);
  if (pick.empty()) return pick;
  if (pick != other.LastShowShopItemName1) other.OneShopItemShowTime1 = 0;
  other.LastShowShopItemName1 = pick;
  // The count is compared before it grows: while the same pick comes back, the first two offers
  // (counts 0 and 1) show it, and from the third on (count 2) the lower step is shown. The name
  // stored above stays the upper pick, so stepping down does not reset the count.
  const bool stepsDown = other.OneShopItemShowTime1++ >= TimesBeforeStepDown;
  return stepsDown ? GetScalShopPackeg(LadderStep::Down) : pick;
}

std::string PickProduct() {
  if (PlayerData::Get().IsBought()) return PickForPayer();
  return PlayerData::Get().Level < GameConfig::OfferBeginner2Level ? FirstBeginnerProduct
                                                                   : SecondBeginnerProduct;
}

// A payer's beginner offer counts as shown without its pop-up.
OfferAnswer AnswerForOpenOffer() {
  OtherData& other = OtherData::Get();
  const IapShopElement* row = ShopProduct::Find(other.NowShowShopItemId1);
  const bool isBeginners = row && ShopProduct::TypeOf(*row) == ShopRowType::BeginnerOffer;
  if (!isBeginners || !PlayerData::Get().IsBought() || other.LimitedPanelIsShow1) return OfferChosen;
  // This flag also lets CheckShopPackgeBtnCanshow show the button, so the offer can still be
  // reached there.
  other.LimitedPanelIsShow1 = true;
  other.Save();
  return OfferHidden;
}

}  // namespace

OfferWindow CheckNowCanShowShopPackeg() {
  OtherData& other = OtherData::Get();
  const double now = GetTimesTampNow();
  if (other.ShopPackegStartTime1 == 0) {
    other.ShopPackegStartTime1 = now;
    other.Save();
  }
  // The start passed on is the offer's planned end, which GetShowShopPackge stored when opening
  // it, so time spent away from the game counts toward the cool-down. This clears Codetime1 and
  // must therefore come before the draw below.
  if (IsOfferOpen() && now - other.ShopOpenTime1 > OfferSeconds) StartCoolDown(other.ShopPackegStartTime1);
  if (other.Codetime1 == 0) GetCodeTime();

  if (IsOfferOpen()) return OfferOpen;
  if (now - other.ShopPackegStartTime1 > other.Codetime1) return OfferDue;
  ForgetOffer();
  return OfferCoolingDown;
}

// Players who have not bought, are below OfferBeginner2Level and have BeginnerInit1 unset get 0,
// which means no wait. As 0 also stands for not drawn, CheckNowCanShowShopPackeg keeps asking
// again, and a real wait is drawn once one of the three changes.
void GetCodeTime() {
  OtherData& other = OtherData::Get();
  const PlayerData& player = PlayerData::Get();
  const bool hasCoolDown =
      player.IsBought() || player.Level >= GameConfig::OfferBeginner2Level || other.BeginnerInit1;
  other.Codetime1 =
      hasCoolDown ? Random::Range(GameConfig::OfferCdTimeMin / 1000.f, GameConfig::OfferCdTimeMax / 1000.f)
                  : 0;
  other.Save();
}

OfferAnswer CheckShopPackType() {
  if (CheckNowCanShowShopPackeg() == OfferCoolingDown) return OfferHidden;
  return !IsNewcomer() || OtherData::Get().BeginnerInit1 ? OfferShown : OfferHidden;
}

OfferAnswer GetShowShopPackge() {
  if (IsOfferOpen()) return AnswerForOpenOffer();
  const IapShopElement* row = ShopProduct::Find(PickProduct());
  if (!row) return OfferHidden;

  // The last offer's count-down may not have noticed its end yet, and must not end this one.
  OfferCountDown().Stop();
  OtherData& other = OtherData::Get();
  other.ShopOpenTime1 = GetTimesTampNow();
  // Set ahead to the offer's end: an opening at 1000 with 86400 seconds to run gives 87400.
  other.ShopPackegStartTime1 = other.ShopOpenTime1 + OfferSeconds;
  other.CanShowTicket = GameConfig::WeekendActivity::IsWeekendSpinTicketInSale &&
                        CheckShopPacCanShowTicket(Race::PlayersLevel, /*notlevel=*/false);
  other.NowShowShopItemId1 = row->Name;
  other.Save();
  return OfferChosen;
}

void GetNowOpenShopItem() {
  OtherData& other = OtherData::Get();
  const IapShopElement* row = ShopProduct::Find(other.LastShowShopItemName1.empty() ? "beginner_1" : "");
  if (!row) return;
  other.NowShowShopItemId1 = row->Name;
  other.ShopOpenTime1 = GetTimesTampNow();
  other.ShopPackegStartTime1 = other.ShopOpenTime1 + other.Codetime1;
  other.Save();
}

OfferAnswer CheckShopPackgeBtnCanshow() {
  const OtherData& other = OtherData::Get();
  if (!IsOfferOpen() || (!IsNewcomer() && !ShopProduct::Find(other.NowShowShopItemId1))) return OfferHidden;
  CreaeteShopPacTimer(OfferOpen);
  const bool shows = IsNewcomer()
                         ? other.BeginnerInit1
                         : other.NowShowShopItemId1 == FirstBeginnerProduct || other.LimitedPanelIsShow1;
  return shows ? OfferShown : OfferHidden;
}

Ref<DOTimer> shopTimer() { return OfferCountDown().Timer(); }

void CreaeteShopPacTimer(OfferWindow iscanopen) {
  const double age = GetTimesTampNow() - OtherData::Get().ShopOpenTime1;
  // An offer of 86400 seconds opened 3600 seconds ago has 82800 left. With no offer open the age
  // is the whole timestamp, so nothing is left and no timer starts.
  const double left = OfferSeconds - age;
  // A negative age means that the clock was set back.
  const bool isWanted = iscanopen != OfferCoolingDown && age >= 0 && left > 1;
  if (isWanted && !OfferCountDown().IsRunning()) OfferCountDown().Run(left);
  OtherData::Get().Save();
}

void ClearLimitedOffer() { StartCoolDown(GetTimesTampNow()); }

void EndBoughtOffer() {
  OfferCountDown().Stop();
  // With the name cleared, the next pick in PickForPayer differs from it, so the count toward the
  // lower step starts from 0 again.
  OtherData::Get().LastShowShopItemName1.clear();
  StartCoolDown(GetTimesTampNow());
}

bool CheckShopPacCanShowTicket(int level, bool notlevel) {
  if (level == Race::PlayersLevel) level = PlayerData::Get().Level;
  if (level < GameConfig::WeekendActivity::AppearLevel && !notlevel) return false;
  const DateTime now = DateTimeUtil::Now();
  // Both ends are excluded, as in CheckShopPacketCanShowTicket, which covers the span from EndTime
  // to ResultEndTime. At exactly EndTime neither answers yes.
  return WeekendActivityData::Get().BeginTime < now && now < WeekendActivityData::Get().EndTime;
}

bool CheckShopPacketCanShowTicket(DateTime time) {
  return WeekendActivityData::Get().EndTime < time && time < WeekendActivityData::Get().ResultEndTime;
}

}  // namespace GameLogic
