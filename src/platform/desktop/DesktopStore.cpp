/*
 * Acts as the app store of the current edition, with a saved ledger of transactions as its books.
 * Initialize builds the product list, bills subscriptions and delivers what is still due. A
 * purchase is confirmed on a sheet, entered in the ledger and saved, and only then delivered
 * through the listener. Initialize must come first, since the other calls rely on its listener,
 * player id and products.
 */
#include "platform/desktop/DesktopStore.h"

#include "engine/Engine.h"
#include "platform/IDevice.h"
#include "platform/desktop/Sheet.h"
#include "platform/desktop/StandIn.h"

namespace platform::desktop {

using namespace engine;

namespace {

constexpr char Service[] = "Store";
constexpr int BillingDays = 7;

// Editions other than "apple" and "amazon" count as Google Play.
std::string CurrentStoreName() {
  const std::string edition = Settings::Text("Edition");
  return edition == "apple"    ? StoreName::Apple
         : edition == "amazon" ? StoreName::Amazon
                               : StoreName::GooglePlay;
}

bool IsSubscriptionState(std::string_view state) {
  return Settings::Text("Desktop.Store.Subscription") == state;
}

SubscriptionInfo::Answer AnswerOf(bool yes) { return yes ? SubscriptionInfo::Yes : SubscriptionInfo::No; }

// Delivery is tracked for each player, as several may use the same ledger.
bool WasGiven(const StoreTransaction& transaction, const std::string& playerId) {
  return std::ranges::find(transaction.deliveredTo, playerId) != transaction.deliveredTo.end();
}

// Each store wraps the order differently: Apple as Base64, Amazon as plain JSON. For Google Play
// the order is a JSON text inside the payload, and developerPayload is another text inside the
// order, so a reader must parse once for each level.
std::string PayloadOf(const Product& product, const StoreTransaction& transaction) {
  Json order{{"orderId", transaction.id},
             {"productId", product.storeSpecificId},
             {"purchaseTime", transaction.date.ToUnixMilliseconds()}};
  if (CurrentStoreName() == StoreName::Apple) return Crypto::ToBase64(DumpJson(order));
  if (CurrentStoreName() == StoreName::Amazon) return DumpJson(order);
  order["developerPayload"] =
      DumpJson({{"is_free_trial", IsSubscriptionState("trial")},
                {"has_introductory_price_trial", IsSubscriptionState("introductory")}});
  return DumpJson({{"json", DumpJson(order)}, {"signature", "unsigned"}});
}

void AttachReceipt(Product& product, const StoreTransaction& transaction) {
  product.transactionId = transaction.id;
  product.receipt = DumpJson({{"Store", CurrentStoreName()},
                              {"TransactionID", transaction.id},
                              {"Payload", PayloadOf(product, transaction)}});
}

// Answers whether the player confirmed.
Task<bool> AskToConfirm(Product product) {
  const Ref<Node> sheet = OpenSheet("StoreSheet");
  FindWidget<Text>(sheet, "Product")->SetText(product.localizedTitle);
  FindWidget<Text>(sheet, "Price")
      ->SetText(product.localizedPrice + (product.type == ProductType::Subscription ? " a week" : ""));
  return AwaitChoice(sheet, "StoreBuy", "StoreCancel");
}

}  // namespace

void DesktopStore::Initialize(IStoreListener& listener, std::vector<ProductDefinition> catalogue,
                              std::string playerId) {
  listener_ = &listener;
  playerId_ = std::move(playerId);
  AnswerLater(Service, [this, catalogue = std::move(catalogue)](Outcome) {
    // The outcome is ignored: this setting alone decides whether the store opens.
    if (!Settings::Get<bool>("Desktop.Store.Available"))
      return listener_->OnInitializeFailed("PurchasingUnavailable");
    Open(catalogue);
    listener_->OnInitialized();
    // Goods that nobody has received are delivered in every edition. Those given only to player A
    // also reach player B unasked, except in the Apple edition, where B has to call
    // RestoreTransactions.
    const bool restoresUnasked = CurrentStoreName() != StoreName::Apple;
    DeliverAll([&](const StoreTransaction& transaction) {
      return transaction.deliveredTo.empty() || (restoresUnasked && !WasGiven(transaction, playerId_));
    });
  });
}

void DesktopStore::Open(const std::vector<ProductDefinition>& catalogue) {
  products_.clear();
  for (const ProductDefinition& definition : catalogue) {
    const auto storeId = definition.storeIds.find(CurrentStoreName());
    // A product without an id for this store stays in the list under its own id, but cannot be
    // bought.
    const bool isListed = storeId != definition.storeIds.end() && !storeId->second.empty();
    products_.push_back({.id = definition.id,
                         .storeSpecificId = isListed ? storeId->second : definition.id,
                         .type = definition.type,
                         .availableToPurchase = isListed,
                         .localizedTitle = definition.title,
                         .localizedPrice = definition.price});
  }
  ledger_ = StoreLedger::Load();
  // Billing comes before the receipts are attached, so that a renewed subscription shows its
  // newest transaction.
  BillSubscriptions();
  for (Product& product : products_) {
    if (const StoreTransaction* latest = ledger_.LatestOf(product.id)) AttachReceipt(product, *latest);
  }
}

void DesktopStore::BillSubscriptions() {
  for (const Product& product : products_) {
    const StoreTransaction* latest = ledger_.LatestOf(product.id);
    if (product.type != ProductType::Subscription || !latest || latest->isLapsed) continue;
    // Whole weeks only: 16 days after the last billing gives 2, so the new transaction is dated 14
    // days after the old one and counts 2 more renewals. Its own week then has 2 days behind it.
    const int weeks = (DateTime::UtcNow() - latest->date).Days() / BillingDays;
    if (IsSubscriptionState("lapsed")) {
      // LatestOf gives a read-only view, so the entry is looked up again to be changed. No further
      // weeks are billed once it is lapsed.
      ledger_.Find(latest->id)->isLapsed = true;
    } else if (weeks > 0) {
      const int renewals = latest->renewals + weeks;
      ledger_.Add(product.id, latest->date.AddDays(weeks * BillingDays)).renewals = renewals;
    }
    ledger_.Save();
  }
}

void DesktopStore::InitiatePurchase(const std::string& productId) {
  const Product* product = FindProduct(productId);
  if (!product) throw Error("the store has no product \"{}\"", productId);
  Sell(*product).Detach();
}

// Takes a copy of the product, since the sale spans many frames and Open may rebuild the list
// meanwhile.
Task<> DesktopStore::Sell(Product product) {
  // Puts off even an immediate failure, so the listener is not called from within
  // InitiatePurchase.
  co_await NextFrame();
  const Outcome outcome = Get<IDevice>().IsInternetReachable() ? OutcomeOf(Service) : Outcome::Fail;
  if (outcome == Outcome::Fail) co_return listener_->OnPurchaseFailed(product, "PurchasingUnavailable");
  if (outcome == Outcome::Cancel || !co_await AskToConfirm(product)) {
    co_return listener_->OnPurchaseFailed(product, "UserCancelled");
  }
  // A deferred purchase enters the books only after the wait; if the game ends before that,
  // nothing has been paid.
  if (const double approval = Settings::Get<double>("Desktop.Store.Defer"); approval > 0) {
    listener_->OnDeferred(product);
    co_await WaitSeconds(approval);
  }

  const StoreLedger booksBefore = ledger_;
  // Paid from here on: were the game to die now, its next start would deliver the goods.
  const std::string transactionId = ledger_.Add(product.id, DateTime::UtcNow()).id;
  if (!ledger_.Save()) {
    // A purchase that is in no books could never be delivered again.
    ledger_ = booksBefore;
    co_return listener_->OnPurchaseFailed(product, "PurchasingUnavailable");
  }
  // Passes the id rather than a pointer, because the ledger may change before the answer comes.
  AnswerLater(Service, [this, transactionId](Outcome) { Deliver(transactionId); });
}

void DesktopStore::RestoreTransactions(std::function<void(bool)> done) {
  AnswerLater(Service, [this, done = std::move(done)](Outcome outcome) {
    // Everything not lapsed is delivered again, even to a player who already has it, and before
    // done reports success.
    if (outcome == Outcome::Ok) DeliverAll([](const StoreTransaction&) { return true; });
    done(outcome == Outcome::Ok);
  });
}

void DesktopStore::DeliverAll(const std::function<bool(const StoreTransaction&)>& isDue) {
  // A copy, since finishing a transaction may strike it off.
  for (const StoreTransaction& transaction : std::vector(ledger_.transactions)) {
    if (!transaction.isLapsed && isDue(transaction)) Deliver(transaction.id);
  }
}

void DesktopStore::Deliver(const std::string& transactionId) {
  StoreTransaction* transaction = ledger_.Find(transactionId);
  Product* product = transaction ? FindProduct(transaction->productId) : nullptr;
  // A transaction whose product is not in the catalogue stays in the ledger, so a later start that
  // lists it can still deliver.
  if (!product) return;

  // The receipt must be in place before the listener is handed the product, which carries it.
  AttachReceipt(*product, *transaction);
  // A listener that fails has still had its turn; anything else would hand it the goods again at every start.
  Guarded([&] { listener_->ProcessPurchase(*product); });
  // A consumable leaves the books once delivered, so it cannot be restored. Other goods stay and
  // note the player, once each, however often they are restored.
  if (product->type == ProductType::Consumable) {
    std::erase_if(ledger_.transactions,
                  [&](const StoreTransaction& each) { return each.id == transactionId; });
  } else if (!WasGiven(*transaction, playerId_)) {
    transaction->deliveredTo.push_back(playerId_);
  }
  ledger_.Save();
}

// Describes the latest billed week: one dated the 1st ends on the 8th. The remaining time never
// goes below zero, even when the week has run out since the last billing. Trial and introductory
// price hold only before the first renewal, and a product never bought gives a default answer.
SubscriptionInfo DesktopStore::SubscriptionOf(const Product& product) const {
  const StoreTransaction* latest = ledger_.LatestOf(product.id);
  if (!latest) return {};
  const DateTime end = latest->date.AddDays(BillingDays);
  const bool isFirstWeek = latest->renewals == 0;
  return {
      .purchaseDate = latest->date,
      .expireDate = end,
      .cancelDate = latest->isLapsed ? end : DateTime(),
      .remainingTime = latest->isLapsed ? TimeSpan() : std::max(end - DateTime::UtcNow(), TimeSpan()),
      .subscribed = AnswerOf(!latest->isLapsed),
      .expired = AnswerOf(latest->isLapsed),
      .cancelled = AnswerOf(latest->isLapsed),
      .freeTrial = AnswerOf(isFirstWeek && IsSubscriptionState("trial")),
      .autoRenewing = AnswerOf(!latest->isLapsed),
      .introductoryPricePeriod = AnswerOf(isFirstWeek && IsSubscriptionState("introductory")),
  };
}

// The pointer leads into products_ and holds only until Open fills that list again.
Product* DesktopStore::FindProduct(const std::string& productId) {
  const auto found = std::ranges::find(products_, productId, &Product::id);
  return found == products_.end() ? nullptr : &*found;
}

}  // namespace platform::desktop
