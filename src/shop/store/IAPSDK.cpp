/*
 * Wraps the platform store: starts purchases and restores, turns the store's callbacks into
 * answers that can be awaited, and reads product and subscription data. Init gives the store this
 * object as its listener; until OnInitialized has run, purchases fail and lookups come back empty.
 * Buy, and Restore on Apple, set a status to NotFinish, ask the store and wait until a callback
 * changes it. ProcessPurchase also passes on purchases that nobody waits for. Subscription details
 * are read only from receipts whose layout has been checked first.
 */
#include "shop/store/IAPSDK.h"

#include "core/Util.h"
#include "data/save/PlayerData.h"
#include "track/ShopEvents.h"

using platform::Product;
using platform::ProductType;
using platform::SubscriptionInfo;

namespace {

platform::IStore& Store() { return platform::Get<platform::IStore>(); }

// Never the receipt, which proves the purchase.
std::string ForLog(const Product& product) {
  // A receipt that exists shows as asterisks and a missing one as nothing, so the log still tells
  // the two apart.
  return DumpJson({{"id", product.id},
                   {"storeSpecificId", product.storeSpecificId},
                   {"availableToPurchase", product.availableToPurchase},
                   {"price", product.localizedPrice},
                   {"transactionId", product.transactionId},
                   {"receipt", product.receipt.empty() ? "" : "***"}});
}

// A null member counts as missing. The result points into the object, which must outlive it.
const Json& Require(const Json& object, std::string_view name) {
  const Json* member = json::Member(object, name);
  if (!member || member->is_null()) throw Error("it has no \"{}\"", name);
  return *member;
}

Json ParseMember(const Json& object, std::string_view name) {
  return ParseJson(FromJson<std::string>(Require(object, name)));
}

// Throws the reason.
void ExpectSubscriptionData(const std::string& receiptText) {
  using namespace platform::StoreName;
  const Json receipt = ParseJson(receiptText);
  const auto store = FromJson<std::string>(Require(receipt, "Store"));
  Require(receipt, "Payload");
  if (store == Apple || store == Amazon || store == Mac) return;
  if (store != GooglePlay) throw Error("it is from an unknown store");
  // On Google Play the payload is JSON text within JSON text: Payload, its json and the
  // developerPayload inside that are each a string to be parsed again. Both trial fields must be
  // present, whatever their value; the other stores need only a Payload.
  const Json trials = ParseMember(ParseMember(ParseMember(receipt, "Payload"), "json"), "developerPayload");
  Require(trials, "is_free_trial");
  Require(trials, "has_introductory_price_trial");
}

// Turns the thrown reason into a log line and false, so that an unusable receipt costs the
// subscription details and does not break off the caller's work.
bool HasSubscriptionData(const Product& product) {
  try {
    ExpectSubscriptionData(product.receipt);
    return true;
  } catch (const Error& error) {
    Log::Info("IAPSDK the receipt of {} is not available for subscription information: {}", product.id,
              error.what());
    return false;
  }
}

}  // namespace

IAPSDK& IAPSDK::Instance() {
  static IAPSDK instance;
  return instance;
}

void IAPSDK::Init(std::vector<platform::ProductDefinition> builder, bool isForce) {
  const bool isReachable = Util::IsInternetReachable();
  Log::Info("IAPSDK Init ... reachable:{}", isReachable);
  // A forced call initialises again even after a success, which hands the store a fresh catalogue.
  if (isReachable && (isForce || !IsInitialized()))
    Store().Initialize(*this, std::move(builder), PlayerData::Get().Id());
}

void IAPSDK::OnInitialized() {
  Log::Info("IAPSDK OnInitialized: PASS");
  isInitialized_ = true;
  for (const Product& product : Store().Products()) {
    Log::Info("IAPSDK product: {}", ForLog(product));
    if (product.availableToPurchase) PrintSubscriptionSummary(product);
  }
}

void IAPSDK::OnInitializeFailed(const std::string& reason) {
  // The flag is left alone, so after a failed first attempt a later Init tries again without being
  // forced.
  Log::Error("IAPSDK OnInitializeFailed: {}", reason);
}

Task<bool> IAPSDK::Buy(std::string productId) {
  // Reset before the store is asked: an earlier purchase of this product may have left Succ here,
  // and an answer that comes during StartPurchase must not be overwritten.
  buyStatus[productId] = Status::NotFinish;
  // No callback will come for a purchase that never started, so the wait has to be ended here.
  if (!StartPurchase(productId)) buyStatus[productId] = Status::Failed;
  co_await WaitUntil([&] { return buyStatus[productId] != Status::NotFinish; });
  const bool isSucc = buyStatus[productId] == Status::Succ;
  Log::Info("IAPSDK Buy isSucc: {}", isSucc);
  co_return isSucc;
}

bool IAPSDK::StartPurchase(const std::string& productId) {
  if (!IsInitialized()) {
    Log::Error("IAPSDK BuyProductID FAIL. Not initialized.");
    return false;
  }
  const Product* product = FindProduct(productId);
  if (!product || !product->availableToPurchase) {
    Log::Error(
        "IAPSDK BuyProductID: FAIL. Not purchasing product, either is not found or is not available for "
        "purchase");
    return false;
  }
  Log::Info("IAPSDK Purchasing product begin asychronously: '{}'", productId);
  Store().InitiatePurchase(productId);
  return true;
}

void IAPSDK::ProcessPurchase(const Product& product) {
  Log::Info("IAPSDK ProcessPurchase: {}", ForLog(product));
  // Also written when no Buy is waiting, as for a purchase delivered at start; the next Buy of the
  // product resets it.
  buyStatus[product.id] = Status::Succ;
  OnBuySucc.Invoke(product);
  // Sent for every delivery, repeated and restored ones included, unlike the sale event in
  // IAPLogic.
  IAPReceiptTrackEvent{.Receipt = product.receipt}.Trigger();
}

void IAPSDK::OnPurchaseFailed(const Product& product, const std::string& failureReason) {
  Log::Error("IAPSDK OnPurchaseFailed: '{}', {}", product.storeSpecificId, failureReason);
  buyStatus[product.id] = Status::Failed;
}

// Leaves the status at NotFinish, so Buy goes on waiting until the purchase is processed or fails.
void IAPSDK::OnDeferred(const Product& product) { Log::Info("IAPSDK Purchase deferred: {}", product.id); }

Task<bool> IAPSDK::Restore() {
  Log::Info("IAPSDK Restore ...");
  if (!IsInitialized()) {
    Log::Error("IAPSDK Restore FAIL. Not initialized.");
    co_return false;
  }
  // The other stores restore by themselves, as they start.
  if (Util::GetIapProvider() != IapProvider::Apple) co_return true;

  // Set before the request, as the callback may answer at once and its result must stand.
  appleRestoreStatus = Status::NotFinish;
  Log::Info("IAPSDK AppleRestore started ...");
  Store().RestoreTransactions([this](bool result) {
    Log::Info("IAPSDK Restore continuing: {}. If no further messages, no purchases available to restore.",
              result);
    appleRestoreStatus = result ? Status::Succ : Status::Failed;
  });
  co_await WaitUntil([this] { return appleRestoreStatus != Status::NotFinish; });
  co_return appleRestoreStatus == Status::Succ;
}

const Product* IAPSDK::FindProduct(std::string_view productId) const {
  if (!IsInitialized()) return nullptr;
  const std::vector<Product>& products = Store().Products();
  const auto found = std::ranges::find(products, productId, &Product::id);
  // Points into the store's own list, so callers use it at once and do not keep it across a wait
  // or another Init.
  return found == products.end() ? nullptr : &*found;
}

std::string IAPSDK::GetLocalPrice(std::string_view name) const {
  const Product* product = FindProduct(name);
  return product ? product->localizedPrice : "";
}

int IAPSDK::CalcMaxLocalPriceLength() const {
  int longest = -1;
  if (!IsInitialized()) return longest;
  for (const Product& product : Store().Products()) {
    // Counts characters, not bytes: "€4.99" is 5 long, though it takes 7 bytes in UTF-8.
    longest = std::max(longest, static_cast<int>(Strings::CharacterCount(product.localizedPrice)));
  }
  return longest;
}

std::optional<SubscriptionInfo> IAPSDK::GetSubscriptionInfo(std::string_view productId) const {
  const Product* product = FindProduct(productId);
  if (!product || !product->availableToPurchase || product->type != ProductType::Subscription)
    return std::nullopt;
  // The layout check comes first, so the store is never asked to interpret a receipt that lacks
  // the fields.
  if (product->receipt.empty() || !HasSubscriptionData(*product)) return std::nullopt;
  return Store().SubscriptionOf(*product);
}

bool IAPSDK::IsValidSubscription(std::string_view productId) const {
  const std::optional<SubscriptionInfo> info = GetSubscriptionInfo(productId);
  // Stricter than the method of the same name in IAPLogic, which also accepts an expired
  // subscription that has not been cancelled.
  return info && info->expired == SubscriptionInfo::No;
}

void IAPSDK::PrintSubscriptionSummary(const Product& product) const {
  if (product.receipt.empty()) {
    Log::Info("IAPSDK PrintSubscriptionInfos the product({}) should have a valid receipt", product.id);
  } else if (product.type != ProductType::Subscription) {
    Log::Info("IAPSDK PrintSubscriptionInfos the product({}) is not a subscription product", product.id);
  } else {
    PrintSubscriptionInfo(GetSubscriptionInfo(product.id));
  }
}

void IAPSDK::PrintSubscriptionInfo(const std::optional<SubscriptionInfo>& info) {
  if (!info) return;
  // Indexed by the answer's enum value, so the order here must follow the enumerators.
  constexpr const char* Answers[] = {"no", "yes", "unsupported"};
  const auto print = [](std::string_view name, const auto& value) {
    Log::Info("IAPSDK subscription {}: {}", name, value);
  };
  print("purchase date", info->purchaseDate.ToIso());
  print("next billing date", info->expireDate.ToIso());
  print("cancel date", info->cancelDate.ToIso());
  print("remaining days", info->remainingTime.TotalDays());
  print("subscribed", Answers[info->subscribed]);
  print("expired", Answers[info->expired]);
  print("cancelled", Answers[info->cancelled]);
  print("in free trial", Answers[info->freeTrial]);
  print("auto-renewing", Answers[info->autoRenewing]);
  print("in introductory period", Answers[info->introductoryPricePeriod]);
  print("introductory price", info->introductoryPrice);
  print("introductory days", info->introductoryPeriod.TotalDays());
  print("introductory cycles", info->introductoryCycles);
}
