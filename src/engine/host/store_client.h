// The device's in-app store. It is a `Service`; a host without a store provides none. Each request
// is answered in a later frame, through an event. Main thread only.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/signal.h"
#include "engine/reflect/reflected.h"

namespace skiff {

struct StoreError {
  int code = 0;
  std::string description;
};

struct StoreProduct {
  std::string ToString() const;

  std::string id;
  std::string display_name;
  std::string description;
  std::string localized_price;
  double price = 0;
  std::string currency_code;
  std::string currency_symbol;
  std::string country_code = "cn";
};

struct StoreTransaction : Shared {
  enum class State { Purchased, Failed, Deferred, Restored };

  std::string product_id;
  State state = State::Purchased;
  std::string id;
  std::string receipt;
  StoreError error;  // of a failed one
};

class StoreClient {
 public:
  virtual ~StoreClient() = default;

  void AddProductId(const std::string& id);
  // The registered products, once the store has loaded.
  const std::vector<StoreProduct>& products() const { return products_; }
  const StoreProduct* FindProduct(std::string_view id) const;

  virtual bool purchases_enabled() const = 0;
  virtual void Load() = 0;
  virtual void Buy(const std::string& product_id) = 0;
  virtual void RestorePurchases() = 0;
  // Until it is finished, the store keeps a transaction and delivers it again.
  virtual void FinishTransaction(const std::string& transaction_id) = 0;

  Signal<const std::optional<StoreError>&> loaded;
  Signal<const std::shared_ptr<StoreTransaction>&> transaction_completed;

 protected:
  const std::vector<std::string>& product_ids() const { return product_ids_; }

  // Raises `loaded`. `product_data` is the fields of each product that the store knows, in the
  // order of `StoreProduct`, all joined by "|".
  void ReportLoaded(std::string_view product_data);

 private:
  std::vector<std::string> product_ids_;
  std::vector<StoreProduct> products_;
};

}  // namespace skiff
