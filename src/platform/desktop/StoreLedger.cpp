/*
 * Keeps the store's transactions in one list, which Load reads whole and Save writes whole.
 * Changes made through Add or a pointer from Find stay in memory until Save is called. Add
 * appends, so the list runs from oldest to newest, and LatestOf relies on that when it searches
 * from the back.
 */
#include "platform/desktop/StoreLedger.h"

#include "engine/system/Log.h"
#include "platform/desktop/StandIn.h"

namespace platform::desktop {

using namespace engine;

StoreLedger StoreLedger::Load() {
  try {
    return FromJson<StoreLedger>(LoadState("store"));
  } catch (const Error& error) {
    Log::Error("the store's books are damaged: {}", error.what());
    return {};
  }
}

bool StoreLedger::Save() const { return SaveState("store", ToJson(*this)); }

StoreTransaction& StoreLedger::Add(const std::string& productId, DateTime date) {
  // An entry that nobody has received is still owed and stays, so one product can have several
  // entries.
  std::erase_if(transactions, [&](const StoreTransaction& old) {
    return old.productId == productId && !old.deliveredTo.empty();
  });
  // The time keeps ids apart even after the books were lost.
  const std::string id = fmt::format("{}-{}", DateTime::UtcNow().ToUnixMilliseconds(), ++lastNumber);
  // Adding or erasing can move the elements, so pointers and references obtained earlier must not
  // be used after this.
  transactions.push_back({.id = id, .productId = productId, .date = date});
  return transactions.back();
}

StoreTransaction* StoreLedger::Find(const std::string& transactionId) {
  const auto found = std::ranges::find(transactions, transactionId, &StoreTransaction::id);
  return found == transactions.end() ? nullptr : &*found;
}

const StoreTransaction* StoreLedger::LatestOf(const std::string& productId) const {
  const auto found =
      std::ranges::find(transactions.rbegin(), transactions.rend(), productId, &StoreTransaction::productId);
  return found == transactions.rend() ? nullptr : &*found;
}

}  // namespace platform::desktop
