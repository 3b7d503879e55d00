/*
 * Runs in-app purchases from the script call to the server's verdict, with a store the test
 * completes by hand and a local HTTP server that checks receipts. A purchase goes to the store,
 * its completed transaction is posted as a form, and the reply code decides whether the
 * transaction is finished, sent again or left open, and what the script callback hears. Store
 * completions take effect at once, while server replies need frames to pass, so tests wait for
 * them with AwaitReply.
 */
#include "core/build_settings.h"
#include "platform/android_phone.h"
#include "platform/purchases/app_store_in_app_manager.h"
#include "servers/http_server.h"
#include "support/script_test.h"

namespace skiff {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;
using State = StoreTransaction::State;

constexpr char kPayPath[] = "/v1/sdkc/integration/appstore/1048";

// The test says when each transaction completes, and how.
class ManualStore : public StoreClient {
 public:
  bool purchases_enabled() const override { return true; }
  // The list is reported within the call, so the product list is there as soon as Setup returns.
  // It holds gems but not "unpriced", which the fixture registers too.
  void Load() override { ReportLoaded("gems|Gems|Shiny|$0.99|0.99|USD|$|US|cut|short"); }
  void Buy(const std::string& product_id) override { bought.push_back(product_id); }
  void RestorePurchases() override { Complete("gems", State::Restored); }
  void FinishTransaction(const std::string& id) override { finished.push_back(id); }

  // The error is filled in for every state, so it is the state that must decide whether the script
  // hears of it. The receipt contains +, = and &, which would break a form that is not escaped.
  void Complete(std::string product_id, State state = State::Purchased) {
    auto transaction = std::make_shared<StoreTransaction>();
    transaction->product_id = std::move(product_id);
    transaction->state = state;
    transaction->id = "t1";
    transaction->receipt = "se+cr=et&";
    transaction->error = {2, "cancelled"};
    transaction_completed(transaction);
  }

  std::vector<std::string> bought;
  std::vector<std::string> finished;
};

class PurchasesTest : public ScriptTest {
 protected:
  PurchasesTest() {
    // The service owns the store from here on; the raw pointer is good only until the service is
    // reset.
    Service<StoreClient>().reset(store);
    BuildSettings::Current().publisher_sdk_host = server.Url();
    // The manager asks for the settings through this function, so a test can replace the member
    // later and the next purchase follows it.
    AppStoreInAppManager::CreateInstance([this] { return settings; });
    server.On(kPayPath, {.body = R"({"code":0})"});
    Run(R"(
      shop, results = AppStoreInAppManager.Instance, {}
      function onResult(success, message)
        table.insert(results, tostring(success) .. " " .. tostring(message))
      end
      assert(shop.CanMakePayments and not shop.ProductListHasReceived)
      shop:Setup("gems;unpriced")
      assert(shop.ProductListHasReceived)
    )");
  }

  // Results are cleared first, so a test sees those of this purchase alone. The transaction is
  // complete on return, but the server's reply is not in yet.
  void Buy(const std::string& product, State state = State::Purchased) {
    Run("results = {}; shop:ChargeByIOSInAppPurchase('" + product + "', 1, 'order-1', onResult)");
    store->Complete(product, state);
  }
  void AwaitReply() {
    // The log is counted over the whole test, so this has to be called once for each reply, or
    // later waits would look for the wrong total.
    ++replies_;
    ASSERT_TRUE(StepUntil([&] { return CountLogged("purchased product id = ") == replies_; }));
  }
  std::vector<std::string> results() { return Eval<std::vector<std::string>>("results"); }
  std::map<std::string, std::string> last_form() { return server.requests().back().fields; }

  HttpServer server;
  ManualStore* store = new ManualStore;
  PurchaseSettings settings{.app_id = 40, .channel = "corvane"};

 private:
  int replies_ = 0;
};

TEST_F(PurchasesTest, AVerifiedPurchaseIsFinishedAndReported) {
  BecomeAndroid({{"GetDeviceId", "phone-1"}});
  Run("shop.onAppStorePurchaseSuccessed = function() table.insert(results, 'listener') end");
  Buy("gems");
  // A transaction stays open until the server has confirmed it, so that it is not lost if the
  // reply never comes.
  EXPECT_THAT(store->finished, IsEmpty());
  AwaitReply();

  // The fields sit in a map, hence the alphabetical order. The price joins currency and amount,
  // and the receipt arrives with its special characters intact.
  EXPECT_THAT(last_form(), ElementsAre(Pair("appId", "40"), Pair("deviceId", "phone-1"),
                                       Pair("local", "US"), Pair("orderId", "order-1"),
                                       Pair("price", "USD_0.99"), Pair("receipt", "se+cr=et&")));
  EXPECT_THAT(store->bought, ElementsAre("gems"));
  EXPECT_THAT(store->finished, ElementsAre("t1"));
  // The general listener runs before the callback of the purchase.
  EXPECT_THAT(results(), ElementsAre("listener", "true "));
  // The log gives the length of the receipt, 9 bytes, and not its text.
  EXPECT_TRUE(Logged("receipt=(9 bytes)"));
  EXPECT_FALSE(Logged("se+cr"));
}

TEST_F(PurchasesTest, AnyOtherReplyFailsAndLeavesTheTransactionOpen) {
  AllowErrors("FormatError");
  // Only a whole number counts as a code. 4294967296 is 2^32, which would turn into 0, a success,
  // if it were cut to 32 bits, and 0.5 would do so if it were rounded down. A body that says 0
  // does not help either when the status is 500 or the connection breaks.
  const std::pair<Reply, std::string> cases[] = {
      {{.body = R"({"code":2,"msg":"no order"})"}, "false statusCode=no order"},
      {{.body = R"({"code":5,"msg":"forged"})"}, "false statusCode=forged"},
      {{.body = ""}, "false nil"},
      {{.body = "{}"}, "has no code"},
      {{.body = "null"}, "has no code"},
      {{.body = "<html>"}, "has no code"},
      {{.body = R"({"code":null})"}, "has no code"},
      {{.body = R"({"code":"0"})"}, "has no code"},
      {{.body = R"({"code":0.5})"}, "has no code"},
      {{.body = R"({"code":4294967296})"}, "has no code"},
      {{.status = 500, .body = R"({"code":0})"}, "500"},
      {{.body = R"({"code":0}          )", .fault = Reply::Fault::Reset}, "false "},
  };
  for (const auto& [reply, expected] : cases) {
    SCOPED_TRACE(reply.body);
    server.On(kPayPath, reply);
    Buy("gems");
    AwaitReply();
    EXPECT_THAT(results(),
                ElementsAre(testing::AllOf(testing::StartsWith("false"), HasSubstr(expected))));
    // The store is shared by all cases, so one wrongly finished transaction would fail this one
    // and those after it.
    EXPECT_THAT(store->finished, IsEmpty());
  }
}

TEST_F(PurchasesTest, CodeEightFinishesSilently) {
  server.On(kPayPath, {.body = R"({"code":8})"});
  Buy("gems");
  AwaitReply();
  EXPECT_THAT(store->finished, ElementsAre("t1"));
  EXPECT_THAT(results(), IsEmpty());
}

TEST_F(PurchasesTest, CodeSevenIsResentTwiceTwoSecondsApart) {
  server.On(kPayPath, {.body = R"({"code":7,"msg":"busy"})"});
  // The second purchase shows that the resends are counted anew: two purchases of one request and
  // two resends make the 6 requests checked at the end.
  for (int purchase = 0; purchase < 2; ++purchase) {
    Buy("gems");
    for (int resend = 0; resend < 2; ++resend) {
      AwaitReply();
      const int sent = CountLogged("payUrl=");
      // 1.9 s is just short of the wait; the 0.2 s below brings it to 2.1 s and lets the resend
      // out.
      StepFor(1.9);
      EXPECT_EQ(CountLogged("payUrl="), sent);
      EXPECT_THAT(results(), IsEmpty());
      // In one frame, so that the next reply cannot start its own wait while the clock moves.
      Step(1, 0.2);
      EXPECT_EQ(CountLogged("payUrl="), sent + 1);
    }
    AwaitReply();
    // After the second resend the code counts as a failure, and waiting longer sends nothing more.
    StepFor(3);
    EXPECT_THAT(results(), ElementsAre("false statusCode=busy"));
  }
  EXPECT_EQ(server.Count(), 6);
}

TEST_F(PurchasesTest, TheFormAndItsAddressFollowProductAndChannel) {
  // Registered with Setup but absent from the store's list, this product is sent with the region
  // "cn".
  Buy("unpriced");
  AwaitReply();
  EXPECT_EQ(last_form().at("local"), "cn");

  settings = {.channel = "pelo", .sdk_server = server.Url("/sdk")};
  // A product that was never registered is sent without region and price.
  Buy("unregistered");
  AwaitReply();
  EXPECT_EQ(server.requests().back().path, "/sdk/sdkc/pay/appstore");
  EXPECT_FALSE(last_form().contains("local") || last_form().contains("price"));
}

TEST_F(PurchasesTest, TheStoreItselfMayFailOrDefer) {
  // A deferred purchase is neither reported nor finished; the single "t1" below comes from the
  // failed one.
  Buy("gems", State::Deferred);
  EXPECT_THAT(results(), IsEmpty());
  Buy("gems", State::Failed);
  EXPECT_THAT(results(), ElementsAre("false cancelled"));
  EXPECT_THAT(store->finished, ElementsAre("t1"));

  store->loaded(StoreError{3, "offline"});
  EXPECT_TRUE(TakeError("Error code: 3\nError description:offline"));

  // After Destroy, completions no longer reach the callback.
  Run("shop:Destroy()");
  Buy("gems", State::Failed);
  EXPECT_THAT(results(), IsEmpty());

  // This deletes the store, so the store pointer must not be used from here on.
  Service<StoreClient>().reset();
  Run("assert(not shop.CanMakePayments); shop:PurchaseProduct('gems', 1, 'order-2')");
  EXPECT_THAT(results(), ElementsAre("false This device has no store"));
}

TEST_F(PurchasesTest, TheLastOrderServesOnceAndTheRestIsRecovered) {
  // There is room for one pending order, and the second replaces the first. The first completion
  // uses it up, so the second finds no order and sends nothing.
  Run("shop:PurchaseProduct('gems', 1, 'first'); shop:PurchaseProduct('gems', 1, 'second')");
  store->Complete("gems");
  store->Complete("gems");
  AwaitReply();
  EXPECT_EQ(last_form().at("orderId"), "second");

  Run(R"(
    shop:RestoreCompletedTransactions(function(transaction, product)
      assert(product == "gems" and transaction.state == StoreTransaction.State.Restored)
      shop:StartCoroutineSendReceiptToServerWithCallback(transaction, "found", false, onResult)
    end)
  )");
  AwaitReply();
  EXPECT_EQ(last_form().at("orderId"), "found");
  // One request came from the two purchases and one from the restore.
  EXPECT_EQ(server.Count(), 2);
  EXPECT_THAT(results(), ElementsAre("true "));
}

}  // namespace
}  // namespace skiff
