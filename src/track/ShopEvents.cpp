/*
 * Names the purchase and sales-screen records and lists what each logs, with one departure from
 * plain logging: the receipt is masked. MaskSecrets is overloaded on the record's class and edits
 * only the payload, so listeners still get the record with its real Receipt. It stands above the
 * definitions, where the receipt's own definition can see it.
 */
#include "track/ShopEvents.h"

#include "track/DefineRecord.h"

// A receipt proves a purchase, so it stays out of the log.
static void MaskSecrets(const IAPReceiptTrackEvent&, Json& logged) { logged["Receipt"] = "***"; }

DEFINE_RECORD(IAPBuySuccTrackEvent, IAPBuySucc, Name, RewardCash, HintNum, SuperHintNum, TicketNum,
              TransactionId, Price);
// The log shows three asterisks whatever the receipt's length. If this member is renamed, the key
// in MaskSecrets must change with it, or the receipt would show in the log.
DEFINE_RECORD(IAPReceiptTrackEvent, IAPReceipt, Receipt);
DEFINE_RECORD(IAPSubscriptionExpiredTrackEvent, IAPSubscriptionExpired, SubscriptionName, SubscriptionNum,
              OriginalTransactionId);
DEFINE_RECORD(MembershipFirstTrackEvent, MembershipFirst, RewardCash, HintNum, SuperHintNum);
DEFINE_RECORD(MembershipDailyRewardTrackEvent, MembershipDailyReward, RewardCash);
// Opening a screen logs where the player came from; closing it logs no members.
DEFINE_RECORD(OpenShopUITrackEvent, OpenShopUI, From);
DEFINE_RECORD(CloseShopUITrackEvent, CloseShopUI);
DEFINE_RECORD(ClickShopItemTrackEvent, ClickShopItem, Name);
DEFINE_RECORD(OpenSimpleShopUITrackEvent, OpenSimpleShopUI, From);
DEFINE_RECORD(CloseSimpleShopUITrackEvent, CloseSimpleShopUI);
DEFINE_RECORD(ClickSimpleShopItemTrackEvent, ClickSimpleShopItem, Name);
DEFINE_RECORD(OpenLimitedSaleUITrackEvent, OpenLimitedSaleUI, From);
DEFINE_RECORD(CloseLimitedSaleUITrackEvent, CloseLimitedSaleUI);
DEFINE_RECORD(ClickLimitedSaleItemTrackEvent, ClickLimitedSaleItem, Name);
DEFINE_RECORD(OpenRemoveAdUITrackEvent, OpenRemoveAdUI, From);
DEFINE_RECORD(CloseRemoveAdUITrackEvent, CloseRemoveAdUI);
DEFINE_RECORD(ClickRemoveAdItemTrackEvent, ClickRemoveAdItem, Name);
DEFINE_RECORD(OpenMembershipUITrackEvent, OpenMembershipUI, From);
DEFINE_RECORD(CloseMembershipUITrackEvent, CloseMembershipUI);
DEFINE_RECORD(ClickMembershipItemTrackEvent, ClickMembershipItem, Name);
DEFINE_RECORD(OpenLuckySpinLimitedSaleUITrackEvent, OpenLuckySpinLimitedSaleUI, From);
DEFINE_RECORD(CloseLuckySpinLimitedSaleUITrackEvent, CloseLuckySpinLimitedSaleUI);
DEFINE_RECORD(ClickLuckySpinLimitedSaleItemTrackEvent, ClickLuckySpinLimitedSaleItem, Name);
