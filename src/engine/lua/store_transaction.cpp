/*
 * Lets scripts read a store purchase and its outcome. Both the record and its state enum are
 * described here, and the record's fields have no setters.
 */
#include "engine/host/store_client.h"
#include "engine/reflect/describe.h"

namespace skiff {
namespace {

using State = StoreTransaction::State;

// It names no base class, so it lacks the `Object` members such as `name` and `instanceId`.
const auto kStoreTransaction =
    Describe<StoreTransaction>("StoreTransaction", "A purchase as the store reports it.")
        .Property("productIdentifier", &StoreTransaction::product_id)
        .Property("state", &StoreTransaction::state)
        .Property("transactionIdentifier", &StoreTransaction::id)
        .Property("receipt", &StoreTransaction::receipt);

// Scripts know the enum by its dotted name, under the transaction.
const auto kState = DescribeEnum<State>("StoreTransaction.State", "How a purchase ended.",
                                        {{"Purchased", State::Purchased},
                                         {"Failed", State::Failed},
                                         {"Deferred", State::Deferred},
                                         {"Restored", State::Restored}});

}  // namespace
}  // namespace skiff
