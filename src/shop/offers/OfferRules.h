#pragma once

#include "core/DOTimer.h"

enum OfferWindow { OfferCoolingDown, OfferOpen, OfferDue };
enum OfferAnswer { OfferHidden = -1, OfferChosen = 1, OfferShown = 4 };

// One limited offer at a time, open for a day, then a cool-down. Its state lives in OtherData.
namespace GameLogic {

// Expires an old offer and draws the cool-down on the way.
OfferWindow CheckNowCanShowShopPackeg();
void GetCodeTime();
// OfferShown when the pop-up may be considered.
OfferAnswer CheckShopPackType();
// Opens an offer if none is open; OfferChosen when there is one to pop up.
OfferAnswer GetShowShopPackge();
void GetNowOpenShopItem();

// OfferShown when the offer's button shows. Starts the count-down.
OfferAnswer CheckShopPackgeBtnCanshow();
inline bool CheckThisBtnCanShow() { return CheckShopPackgeBtnCanshow() == OfferShown; }
// On the home screen and the board.
void RefreshOfferButtons();

// The count-down, which raises ShoppacUpdateEvent and ShoppacOverEvent; empty while none runs.
Ref<DOTimer> shopTimer();
// Starts nothing during the cool-down.
void CreaeteShopPacTimer(OfferWindow iscanopen);
// For whoever hears the count-down end: the cool-down starts now.
void ClearLimitedOffer();
void EndBoughtOffer();

// The level may be Race::PlayersLevel; with `notlevel` it does not matter.
bool CheckShopPacCanShowTicket(int level, bool notlevel);
bool CheckShopPacketCanShowTicket(DateTime time);

// Shakes the shop buttons every 30 s while the player cannot afford a hint.
void CheckShopShake();
inline Ref<DOTimer> ShopPacBtnShake;

bool CheckCanShowRemoveAds();
// A yes counts as an offer made.
bool CheckLuckySpinCansShow(bool dclevel);

}  // namespace GameLogic
