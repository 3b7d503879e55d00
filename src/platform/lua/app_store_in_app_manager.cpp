#include "platform/purchases/app_store_in_app_manager.h"

#include "engine/reflect/describe.h"

namespace skiff {
namespace {

using Manager = AppStoreInAppManager;

const auto kAppStoreInAppManager =
    Describe<Manager>("AppStoreInAppManager", "In-app purchases, with verified receipts.")
        .StaticProperty("Instance", &Manager::Instance)
        .Property("payUrl", &Manager::payUrl)
        .Doc("Where receipts go, on every channel but the publisher's.")
        .Property("CanMakePayments", &Manager::CanMakePayments)
        .Property("ProductListHasReceived", &Manager::ProductListHasReceived)
        .Property("onAppStorePurchaseRecove", &Manager::onAppStorePurchaseRecove)
        .Property("onAppStorePurchaseSuccessed", &Manager::onAppStorePurchaseSuccessed)
        .Property("onAppStorePurchaseFailed", &Manager::onAppStorePurchaseFailed)
        .Property("onAppStorePurchaseCancel", &Manager::onAppStorePurchaseCancel)
        .Property("onProductListReceived", &Manager::onProductListReceived)
        .Doc("Never called.")
        .Property("onProductListRequestFailed", &Manager::onProductListRequestFailed)
        .Doc("Never called.")
        .Method("Setup(payIds)", &Manager::Setup)
        .Doc(
            "Registers the product ids, joined by \";\", and loads the store; the first time only.")
        .Method("Init(productIds)", &Manager::Init)
        .Method("Destroy()", &Manager::Destroy)
        .Doc("Stops listening to the store.")
        .Method("ChargeByIOSInAppPurchase(productId, quantity, orderId, onResult)",
                &Manager::ChargeByIOSInAppPurchase)
        .Doc("`onResult` gets (success, message). The store is asked for one, whatever `quantity`.")
        .Method("PurchaseProduct(productId, quantity, orderId)", &Manager::PurchaseProduct)
        .Method("RestoreCompletedTransactions(onRecovered)", &Manager::RestoreCompletedTransactions)
        .Doc(
            "`onRecovered` gets (transaction, productId) for each purchase without a pending "
            "order.")
        .Method("StartCoroutineSendReceiptToServer(transaction, orderId, delay)",
                &Manager::StartCoroutineSendReceiptToServer)
        .Doc("Verifies a recovered transaction; with `delay`, after two seconds.")
        .Method(
            "StartCoroutineSendReceiptToServerWithCallback(transaction, orderId, delay, onResult)",
            &Manager::StartCoroutineSendReceiptToServerWithCallback)
        .Method("ResetCallbackURL(url)", &Manager::ResetCallbackURL)
        .Doc("Sets `payUrl`.")
        .Method("FinishTransaction(transactionId)", &Manager::FinishTransaction)
        .Method("RaiseAppStorePurchaseSuccessed()", &Manager::RaiseAppStorePurchaseSuccessed)
        .Method("RaiseAppStorePurchaseFailed(error)", &Manager::RaiseAppStorePurchaseFailed)
        .Method("RaiseQuillmossPurchaseCancel(error)", &Manager::RaiseQuillmossPurchaseCancel)
        .Method("DoQuillmossPurchase(success, message)", &Manager::DoQuillmossPurchase)
        .Doc("Calls the result callback.");

}  // namespace
}  // namespace skiff
