// In-app purchases. A purchase is started under an order id of the game server; the store's receipt
// then goes to a verification service, and only a verified purchase is finished and reported as a
// success. Main thread only.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/host/store_client.h"
#include "engine/reflect/callback.h"
#include "engine/scene/routine.h"

namespace skiff {

// What purchases need of the game's settings.
struct PurchaseSettings {
  int app_id = 0;
  std::string channel;
  std::string sdk_server;
};

class AppStoreInAppManager : public Shared {
 public:
  using Text = std::optional<std::string>;

  // `settings` is asked anew for each receipt. Once there is an instance this does nothing.
  static void CreateInstance(std::function<PurchaseSettings()> settings);
  // Null until it is created.
  static AppStoreInAppManager* Instance();

  explicit AppStoreInAppManager(std::function<PurchaseSettings()> settings);

  // The product ids, joined by ";" or as a list. Only the first call sets the store up.
  void Setup(const std::string& pay_ids);
  void Init(const std::vector<std::string>& product_ids);
  void Destroy();

  bool CanMakePayments() const;
  bool ProductListHasReceived() const;

  // `on_result` gets (success, message), for this purchase and the later ones.
  void ChargeByIOSInAppPurchase(const std::string& product_id, int quantity,
                                const std::string& order_id, Callback on_result);
  void PurchaseProduct(const std::string& product_id, int quantity, const std::string& order_id);
  // `on_recovered` gets (transaction, product id) for each purchase without a pending order.
  void RestoreCompletedTransactions(Callback on_recovered);

  void StartCoroutineSendReceiptToServer(const StoreTransaction& result,
                                         const std::string& order_id, bool delay);
  void StartCoroutineSendReceiptToServerWithCallback(const StoreTransaction& result,
                                                     const std::string& order_id, bool delay,
                                                     Callback on_result);
  void ResetCallbackURL(std::string url) { payUrl = std::move(url); }
  void FinishTransaction(const std::string& transaction_id);

  void RaiseAppStorePurchaseSuccessed();
  void RaiseAppStorePurchaseFailed(const Text& error);
  void RaiseQuillmossPurchaseCancel(const Text& error);
  void DoQuillmossPurchase(bool success, const Text& message);

  // Where receipts go, on every channel but the publisher's.
  std::string payUrl;

  Callback onAppStorePurchaseRecove;
  Callback onAppStorePurchaseSuccessed;
  Callback onAppStorePurchaseFailed;
  Callback onAppStorePurchaseCancel;
  // Never called.
  Callback onProductListReceived;
  Callback onProductListRequestFailed;

 private:
  using Transaction = std::shared_ptr<StoreTransaction>;

  void OnStoreKitInitComplete(const std::optional<StoreError>& error);
  void OnTransactionComplete(const Transaction& result);
  Routine SendReceiptToServer(StoreTransaction result, std::string order_id, bool delay);
  void OnVerificationReply(const std::string& json, const StoreTransaction& result,
                           const std::string& order_id);
  void ReportFailure(const Callback& listener, const Text& error);

  std::function<PurchaseSettings()> settings_;
  bool has_init_ = false;
  Subscription loaded_;
  Subscription transaction_completed_;
  std::map<std::string, std::string> order_of_product_;
  int retry_count_ = 0;
  Callback on_result_;
};

}  // namespace skiff
