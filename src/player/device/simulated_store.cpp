/*
 * Plays a store from a script: products, their outcomes, and an optional error for loading. Buying
 * makes a transaction and queues its delivery on the timeline, so callbacks never run inside the
 * call that caused them. A purchased transaction also stays in a list, from which restoring
 * delivers copies, until it is finished by its id.
 */
#include "player/device/simulated_store.h"

#include <fmt/core.h>

#include <algorithm>

#include "player/device/timeline.h"

namespace skiff {

using State = StoreTransaction::State;

// Purchases left over from an earlier run join the unfinished list without being delivered;
// RestorePurchases brings them out.
SimulatedStore::SimulatedStore(DeviceFile::Store script) : script_(std::move(script)) {
  for (const std::string& product_id : script_.unfinished) {
    NewTransaction(product_id, State::Purchased);
  }
}

void SimulatedStore::Load() {
  Timeline::After(0,
                  [this] { script_.error ? loaded(script_.error) : ReportLoaded(ProductData()); });
}

void SimulatedStore::Buy(const std::string& product_id) {
  // A refusal is delivered like a purchase, as a failed transaction with an id of its own but no
  // receipt.
  auto refuse = [&](StoreError error) {
    StoreTransaction failed = NewTransaction(product_id, State::Failed);
    failed.error = std::move(error);
    Deliver(failed);
  };
  auto product = std::ranges::find_if(script_.products,
                                      [&](const auto& each) { return each.data.id == product_id; });
  // The order decides which error wins: with purchases off, even an unknown product gives error 4.
  // The end iterator has to be ruled out before `product` is read.
  if (!script_.enabled) return refuse({4, "Purchases are turned off"});
  if (product == script_.products.end()) return refuse({5, "No such product: " + product_id});
  if (product->outcome == State::Failed) return refuse(product->error);
  Deliver(NewTransaction(product_id, product->outcome));
}

void SimulatedStore::RestorePurchases() {
  // Works on a copy, so the stored transaction stays Purchased and can be restored again.
  for (StoreTransaction transaction : unfinished_) {
    transaction.state = State::Restored;
    Deliver(transaction);
  }
}

void SimulatedStore::FinishTransaction(const std::string& transaction_id) {
  std::erase_if(unfinished_, [&](const auto& each) { return each.id == transaction_id; });
}

StoreTransaction SimulatedStore::NewTransaction(const std::string& product_id, State state) {
  StoreTransaction transaction;
  transaction.product_id = product_id;
  transaction.state = state;
  // Counts up before use, so the first id is 1001 and a purchase of "gems" gets the receipt
  // "simulated:gems:1001".
  transaction.id = std::to_string(++last_id_);
  if (state == State::Purchased) {
    transaction.receipt = fmt::format("simulated:{}:{}", product_id, transaction.id);
    unfinished_.push_back(transaction);
  }
  return transaction;
}

void SimulatedStore::Deliver(const StoreTransaction& transaction) {
  Timeline::After(0, [this, transaction] {
    transaction_completed(std::make_shared<StoreTransaction>(transaction));
  });
}

std::string SimulatedStore::ProductData() const {
  std::string data;
  for (const DeviceFile::Product& each : script_.products) {
    const StoreProduct& product = each.data;
    // Each field ends with a bar, the last one too, so two products give 16 fields in one flat
    // row.
    data += fmt::format("{}|{}|{}|{}|{}|{}|{}|{}|", product.id, product.display_name,
                        product.description, product.localized_price, product.price,
                        product.currency_code, product.currency_symbol, product.country_code);
  }
  return data;
}

}  // namespace skiff
