/*
 * Follows the player through the sales screens and reports purchases. Each screen has an open
 * record with a From, a close record without members and a click record with a product id. Every
 * screen also has its own From enum, so the compiler refuses a source that belongs to another
 * screen. The in-app purchase records stand apart: one for the goods and the price, one for the
 * receipt and one for a subscription that has expired.
 */
#pragma once

#include "track/TrackEvent.h"

// The events of purchases and of the sales screens. A Name is a product id.

enum class OpenShopUIFrom {
  // As the first value, this is also what an unset From reports.
  HintWithoutCash,
  MainButton,
  GameButton,
  CalButton,
  PlayExpireWithoutCash,
  RemoveAdUI,
  SimpleShopUI,
  // The same name can have another number in another enum: DrawCards is 7 here but 5 in
  // OpenSimpleShopUIFrom, where 5 here is RemoveAdUI. Numbers must not be compared across screens.
  DrawCards
};

enum class OpenSimpleShopUIFrom {
  HintWithoutCash,
  MainButton,
  GameButton,
  CalButton,
  PlayExpireWithoutCash,
  DrawCards
};

enum class OpenLimitedSaleUIFrom { FirstPop, MainButton, GameButton, WeekendActivitySpinTicket };

// With a single value, the default From is already the right one.
enum class OpenRemoveAdUIFrom { Pop };

enum class OpenMembershipUIFrom { Pop, ShopUI, SimpleShopUI, DailyBonusUI, MembershipExpireUI };

enum class OpenLuckySpinLimitedSaleUIFrom { Pop };

struct IAPBuySuccTrackEvent : TrackRecord<IAPBuySuccTrackEvent> {
  std::string Name;
  int RewardCash = 0;
  int HintNum = 0;
  int SuperHintNum = 0;
  int TicketNum = 0;
  std::string TransactionId;
  // A float holds most prices only roughly: 4.99 is stored as about 4.98999977, so compare with a
  // tolerance or round first.
  float Price = 0;
};

struct IAPReceiptTrackEvent : TrackRecord<IAPReceiptTrackEvent> {
  // The full text, which listeners can read; only the logged copy is masked.
  std::string Receipt;
};

struct IAPSubscriptionExpiredTrackEvent : TrackRecord<IAPSubscriptionExpiredTrackEvent> {
  std::string SubscriptionName;
  // A subscription bought once and renewed twice gives 3.
  int SubscriptionNum = 0;  // The first purchase and each renewal.
  std::string OriginalTransactionId;
};

struct MembershipFirstTrackEvent : TrackRecord<MembershipFirstTrackEvent> {
  int RewardCash = 0;
  int HintNum = 0;
  int SuperHintNum = 0;
};

struct MembershipDailyRewardTrackEvent : TrackRecord<MembershipDailyRewardTrackEvent> {
  int RewardCash = 0;
};

struct OpenShopUITrackEvent : TrackRecord<OpenShopUITrackEvent> {
  OpenShopUIFrom From{};
};

struct CloseShopUITrackEvent : TrackRecord<CloseShopUITrackEvent> {};

struct ClickShopItemTrackEvent : TrackRecord<ClickShopItemTrackEvent> {
  std::string Name;
};

struct OpenSimpleShopUITrackEvent : TrackRecord<OpenSimpleShopUITrackEvent> {
  OpenSimpleShopUIFrom From{};
};

struct CloseSimpleShopUITrackEvent : TrackRecord<CloseSimpleShopUITrackEvent> {};

struct ClickSimpleShopItemTrackEvent : TrackRecord<ClickSimpleShopItemTrackEvent> {
  std::string Name;
};

struct OpenLimitedSaleUITrackEvent : TrackRecord<OpenLimitedSaleUITrackEvent> {
  OpenLimitedSaleUIFrom From{};
};

struct CloseLimitedSaleUITrackEvent : TrackRecord<CloseLimitedSaleUITrackEvent> {};

struct ClickLimitedSaleItemTrackEvent : TrackRecord<ClickLimitedSaleItemTrackEvent> {
  std::string Name;
};

struct OpenRemoveAdUITrackEvent : TrackRecord<OpenRemoveAdUITrackEvent> {
  OpenRemoveAdUIFrom From{};
};

struct CloseRemoveAdUITrackEvent : TrackRecord<CloseRemoveAdUITrackEvent> {};

struct ClickRemoveAdItemTrackEvent : TrackRecord<ClickRemoveAdItemTrackEvent> {
  std::string Name;
};

struct OpenMembershipUITrackEvent : TrackRecord<OpenMembershipUITrackEvent> {
  OpenMembershipUIFrom From{};
};

struct CloseMembershipUITrackEvent : TrackRecord<CloseMembershipUITrackEvent> {};

struct ClickMembershipItemTrackEvent : TrackRecord<ClickMembershipItemTrackEvent> {
  std::string Name;
};

struct OpenLuckySpinLimitedSaleUITrackEvent : TrackRecord<OpenLuckySpinLimitedSaleUITrackEvent> {
  OpenLuckySpinLimitedSaleUIFrom From{};
};

struct CloseLuckySpinLimitedSaleUITrackEvent : TrackRecord<CloseLuckySpinLimitedSaleUITrackEvent> {};

struct ClickLuckySpinLimitedSaleItemTrackEvent : TrackRecord<ClickLuckySpinLimitedSaleItemTrackEvent> {
  std::string Name;
};
