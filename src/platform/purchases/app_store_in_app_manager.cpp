/*
 * Takes a store purchase from its order id to a verified receipt. `PurchaseProduct` files the
 * order id under the product id and asks the store to buy; the answer arrives through the
 * subscription made in `Init`, so `Init` has to come first. `OnTransactionComplete` takes the
 * order back out and starts a routine that posts the receipt, and `OnVerificationReply` then
 * chooses between finishing the transaction, sending again and reporting a failure. The order map,
 * the resend count and `on_result_` are shared by all purchases of the one instance.
 */
#include "platform/purchases/app_store_in_app_manager.h"

#include <fmt/core.h>

#include "core/build_settings.h"
#include "core/json/json_helper.h"
#include "core/text/bool_text.h"
#include "core/timers/js_timer.h"
#include "engine/base/text.h"
#include "engine/web/web_request.h"
#include "platform/device/platform_api.h"
#include "platform/purchases/purchase_records.h"
#include "platform/sdk/spsdk.h"

namespace skiff {
namespace {

using State = StoreTransaction::State;

// In seconds, waited before a receipt is sent again.
constexpr double kResendDelay = 2;
// Counts the first send too, so a receipt is sent again at most twice.
constexpr int kMostSends = 3;
constexpr char kNoStore[] = "This device has no store";
// Indexed by the number of a `State`, so the names must stay in the order of that enum.
constexpr const char* kStateNames[] = {"Purchased", "Failed", "Deferred", "Restored"};

std::shared_ptr<AppStoreInAppManager>& TheInstance() {
  return Slot<std::shared_ptr<AppStoreInAppManager>>();
}

StoreClient* Store() { return Service<StoreClient>().get(); }

// The format string is checked at compile time, so text known only at run time has to be passed as
// an argument for "{}".
template <class... Args>
void Note(fmt::format_string<Args...> format, Args&&... args) {
  GameDebug::Log(fmt::format(format, std::forward<Args>(args)...));
}

WebForm ReceiptForm(const StoreTransaction& result, const std::string& order_id, int app_id) {
  WebForm form;
  form.AddField("receipt", result.receipt);
  form.AddField("orderId", order_id);
  form.AddField("appId", std::to_string(app_id));
  form.AddField("deviceId", PlatformAPI::GetDeviceUID().value_or(""));
  // Without a store, or for a product it does not list, the form goes out without "local" and
  // "price".
  if (const StoreProduct* product = Store() ? Store()->FindProduct(result.product_id) : nullptr) {
    form.AddField("local", product->country_code);
    form.AddField("price", fmt::format("{}_{}", product->currency_code, product->price));
  }
  return form;
}

}  // namespace

// A later call drops its `settings` and keeps the first instance, with its pending orders.
void AppStoreInAppManager::CreateInstance(std::function<PurchaseSettings()> settings) {
  if (!TheInstance()) TheInstance() = std::make_shared<AppStoreInAppManager>(std::move(settings));
}

AppStoreInAppManager* AppStoreInAppManager::Instance() { return TheInstance().get(); }

// The default address is built once, here; `ResetCallbackURL` can replace it afterwards.
AppStoreInAppManager::AppStoreInAppManager(std::function<PurchaseSettings()> settings)
    : payUrl(ServiceUrl("https", BuildSettings::Current().publisher_sdk_host,
                        "/v1/sdkc/integration/appstore/1048")),
      settings_(std::move(settings)) {}

void AppStoreInAppManager::Setup(const std::string& pay_ids) {
  Note("AppStoreInAppManager.Setup:{}", pay_ids);
  Init(Split(pay_ids, ';'));
}

void AppStoreInAppManager::Init(const std::vector<std::string>& product_ids) {
  Note("AppStoreInAppManager.Init: | _hasInit:{}", BoolText(has_init_));
  // The flag is set before the store is looked up, so even a first call that finds no store counts
  // as the only one.
  if (std::exchange(has_init_, true)) return;
  StoreClient* store = Store();
  if (!store) return Note("{}", kNoStore);

  for (const std::string& id : product_ids) store->AddProductId(id);
  // Both handlers are in place before `Load`, so that an answer given during that call is not
  // missed. They capture a bare `this`, which is why the subscriptions are kept as members.
  loaded_ = store->loaded.Subscribe([this](const auto& error) { OnStoreKitInitComplete(error); });
  transaction_completed_ = store->transaction_completed.Subscribe(
      [this](const Transaction& result) { OnTransactionComplete(result); });
  store->Load();
}

// Ends the store's calls into this object. `has_init_` stays set, so a later `Init` does not
// subscribe again.
void AppStoreInAppManager::Destroy() {
  loaded_ = {};
  transaction_completed_ = {};
}

bool AppStoreInAppManager::CanMakePayments() const {
  return Store() && Store()->purchases_enabled();
}

// True once the store lists at least one product; an empty list counts as not received.
bool AppStoreInAppManager::ProductListHasReceived() const {
  return Store() && !Store()->products().empty();
}

void AppStoreInAppManager::ChargeByIOSInAppPurchase(const std::string& product_id, int quantity,
                                                    const std::string& order_id,
                                                    Callback on_result) {
  Note("AppStoreInAppManager.ChargeByIOSInAppPurchase productIdentifier:{} SupportInAppPurchase:",
       product_id);
  // Set before the purchase starts, because without a store `PurchaseProduct` reports the failure
  // before it returns.
  on_result_ = std::move(on_result);
  PurchaseProduct(product_id, quantity, order_id);
}

void AppStoreInAppManager::PurchaseProduct(const std::string& product_id, int quantity,
                                           const std::string& order_id) {
  retry_count_ = 0;
  // The store's result names only the product, so this map is the way back to the order. A second
  // purchase of the same product replaces the order id of the first.
  order_of_product_[product_id] = order_id;
  Note("PurchaseProduct .. productIdentifier: {}, quantity: {}, orderId: {}", product_id, quantity,
       order_id);
  if (!Store()) return RaiseAppStorePurchaseFailed(kNoStore);
  Store()->Buy(product_id);
}

void AppStoreInAppManager::RestoreCompletedTransactions(Callback on_recovered) {
  Note("RestoreCompletedTransactions hasWaitRestoredPurchases:");
  // Also serves purchases that the store delivers unasked, so it stays set after the restore.
  onAppStorePurchaseRecove = std::move(on_recovered);
  if (Store()) Store()->RestorePurchases();
}

void AppStoreInAppManager::FinishTransaction(const std::string& transaction_id) {
  Note("FinishTransaction, transactionIdentifier: {}", transaction_id);
  if (Store()) Store()->FinishTransaction(transaction_id);
}

void AppStoreInAppManager::OnStoreKitInitComplete(const std::optional<StoreError>& error) {
  if (error) {
    return GameDebug::LogError(
        fmt::format("Error code: {}\nError description:{}", error->code, error->description));
  }
  Note("OnStoreKitInitComplete Success");
  for (const StoreProduct& product : Store()->products()) GameDebug::Log(product.ToString());
}

void AppStoreInAppManager::OnTransactionComplete(const Transaction& result) {
  Note("OnTransactionComplete: {}", result->product_id);
  Note("OnTransactionComplete: state: {}", kStateNames[int(result->state)]);
  Note("OnTransactionComplete: transactionIdentifier {}", result->id);

  switch (result->state) {
    case State::Purchased:
    case State::Restored:
      // `extract` removes the order as it finds it, so one order id goes with one transaction. If
      // the store delivers the same product again, that transaction takes the branch below.
      if (auto order = order_of_product_.extract(result->product_id)) {
        StartCoroutineSendReceiptToServer(*result, order.mapped(), /*delay=*/false);
      } else {
        // No order is known here, so nothing is sent or finished: the listener gets the
        // transaction and can pass it with an order id to
        // `StartCoroutineSendReceiptToServerWithCallback`.
        onAppStorePurchaseRecove(result, result->product_id);
      }
      break;
    case State::Failed:
      Note("Transaction failed with error, code: {}", result->error.code);
      Note("Transaction failed with error, description: {}", result->error.description);
      // A failed transaction has no receipt to verify, so it is finished at once.
      FinishTransaction(result->id);
      RaiseAppStorePurchaseFailed(result->error.description);
      break;
    // Still undecided: the order stays in the map, so that a later `Purchased` for this product
    // finds it.
    case State::Deferred:
      break;
  }
}

void AppStoreInAppManager::StartCoroutineSendReceiptToServer(const StoreTransaction& result,
                                                             const std::string& order_id,
                                                             bool delay) {
  JSTimer::Instance().StartRoutine(SendReceiptToServer(result, order_id, delay));
}

void AppStoreInAppManager::StartCoroutineSendReceiptToServerWithCallback(
    const StoreTransaction& result, const std::string& order_id, bool delay, Callback on_result) {
  on_result_ = std::move(on_result);
  StartCoroutineSendReceiptToServer(result, order_id, delay);
}

// Takes the transaction and order id by value, because the routine goes on after its caller has
// returned and references could dangle.
Routine AppStoreInAppManager::SendReceiptToServer(StoreTransaction result, std::string order_id,
                                                  bool delay) {
  if (delay) co_await Seconds(kResendDelay);

  // Read after the wait, so a resend uses the settings of that moment.
  const PurchaseSettings settings = settings_();
  // On this channel `payUrl` is not used, so `ResetCallbackURL` has no effect there.
  const std::string url = settings.channel == AgencyPlatform::Channel_pelo
                              ? settings.sdk_server + "/sdkc/pay/appstore"
                              : payUrl;
  Note("payUrl={} receipt=({} bytes) orderId={}", url, result.receipt.size(), order_id);
  const auto request = WebRequest::Post(url, ReceiptForm(result, order_id, settings.app_id));
  while (!request->done()) co_await NextFrame();
  Note("purchased product id = {}", result.product_id);

  // An empty reply counts as a failure even without an error, and then the message is null. The
  // transaction stays unfinished, and this path does not send again.
  if (request->error() || request->bytes().empty()) {
    RaiseAppStorePurchaseFailed(request->error());
  } else {
    OnVerificationReply(request->text(), result, order_id);
  }
}

void AppStoreInAppManager::OnVerificationReply(const std::string& json,
                                               const StoreTransaction& result,
                                               const std::string& order_id) {
  Note("SendReceiptToServer json: {}", json);
  const auto reply = JsonHelper::ToObject<ValidateJsonDto>(json);
  // Covers both text that does not parse and a reply without a code; neither finishes the
  // transaction.
  if (!reply || !reply->code)
    return RaiseAppStorePurchaseFailed("The verification reply has no code");
  Note("SendReceiptToServer dto.code: {} dto.msg:{}", *reply->code, reply->msg);

  switch (*reply->code) {
    case ValidateJsonDto::kVerified:
      // Finished before the listeners run, so they see a purchase that is already closed.
      FinishTransaction(result.id);
      return RaiseAppStorePurchaseSuccessed();
    case ValidateJsonDto::kFinishSilently:
      // Closes the transaction without telling a listener or `on_result_`.
      return FinishTransaction(result.id);
    case ValidateJsonDto::kUnknownOrder:
      Note("not Exits SendReceiptToServer Result Identifier: {}", result.id);
      break;
    case ValidateJsonDto::kTryAgain:
      // With a limit of 3, the first two of these replies raise the count to 1 and 2 and send
      // again; the third makes it 3 and ends in the failure below. `PurchaseProduct` sets it back
      // to 0.
      if (++retry_count_ >= kMostSends) break;
      // The order id is handed on from here, since the map gave it up before the first send.
      return StartCoroutineSendReceiptToServer(result, order_id, /*delay=*/true);
  }
  RaiseAppStorePurchaseFailed("statusCode=" + reply->msg);
}

void AppStoreInAppManager::RaiseAppStorePurchaseSuccessed() {
  onAppStorePurchaseSuccessed();
  DoQuillmossPurchase(true, "");
}

void AppStoreInAppManager::RaiseAppStorePurchaseFailed(const Text& error) {
  ReportFailure(onAppStorePurchaseFailed, error);
}

void AppStoreInAppManager::RaiseQuillmossPurchaseCancel(const Text& error) {
  ReportFailure(onAppStorePurchaseCancel, error);
}

// Tells the listener for this kind of failure first, then the callback of the purchase.
void AppStoreInAppManager::ReportFailure(const Callback& listener, const Text& error) {
  listener(error);
  DoQuillmossPurchase(false, error);
  GameDebug::Log(error.value_or(""));
}

void AppStoreInAppManager::DoQuillmossPurchase(bool success, const Text& message) {
  GameDebug::Log(message.value_or(""));
  // The callback is not cleared, so it also gets the results of later purchases until another one
  // is set.
  on_result_(success, message);
}

}  // namespace skiff
