/*
 * Checks that script calls to SPSDK reach the Java plugin and that plugin results come back to the
 * Lua callback. Most operations pass straight through under their own name, and a separate test
 * holds the exceptions. A missing plugin gives defaults and one error a call. Results arrive as
 * messages with the next frame and go to whichever callback is set when each is handled.
 */
#include "platform/sdk/spsdk.h"

#include "platform/android_phone.h"
#include "support/script_test.h"

namespace skiff {
namespace {

using testing::ElementsAre;

using SpsdkTest = ScriptTest;

TEST_F(SpsdkTest, EachOperationCallsTheJavaMethodOfItsName) {
  AndroidPhone& phone = BecomeAndroid();
  // Each string is both the Lua code to run and the record expected from the phone, which works
  // because the two write calls alike. A new operation that passes straight through needs just one
  // more line here.
  for (const std::string call : {"CheckAgreement()",
                                 "Init()",
                                 "Login()",
                                 "SwitchAccount()",
                                 "Bind()",
                                 "Exit()",
                                 "EnterUserCenter()",
                                 "EnterSdkBBS()",
                                 "ShowFloatToolBar()",
                                 "HideFloatToolBar()",
                                 "Logout()",
                                 "DoExiter()",
                                 "IsSupportLogout()",
                                 "IsSupportUserCenter()",
                                 "IsSupportBBS()",
                                 "IsSupportShowOrHideToolbar()",
                                 R"(Regster("account", "uid"))",
                                 R"(UpdateUserInfo("uid"))",
                                 R"(SubmitRoleData("{}"))",
                                 R"(GainGameCoin("{}"))",
                                 R"(ConsumeGameCoin("{}"))",
                                 R"(DoPay("{}"))",
                                 R"(DoPaySuccess("{}"))",
                                 "GetChannelId()",
                                 "GetSubChannelId()",
                                 "GetMutilPackageId()",
                                 "GetAdDeviceId()",
                                 "GetGameId()",
                                 "GetAppName()"}) {
    Run("SPSDK." + call);
    // The exchange empties the record, so each operation is compared alone and an extra call to
    // Java would show.
    EXPECT_THAT(std::exchange(phone.calls, {}), ElementsAre(call));
  }
}

TEST_F(SpsdkTest, TheOperationsThatDifferFromTheirJavaMethod) {
  // Java answers true to both, so the false that SPSDK.Logout gives below is its own result and
  // not the default of a missing answer.
  AndroidPhone& phone = BecomeAndroid({{"Logout", true}, {"IsSupportLogout", true}});
  SPSDK::Setup(false);
  Run(R"(
    SPSDK.Setup()
    SPSDK.DoPayExt("way", "{}")
    assert(SPSDK.IsSupportLogout() == true and SPSDK.Logout() == false)
    assert(not pcall(function() SPSDK.OrrinInitFinish() end))
  )");
  // Setup without an argument counts as false, so both calls to it look the same in Java.
  EXPECT_THAT(phone.calls,
              ElementsAre("AfterInit(false)", "AfterInit(false)", "IsSupportLogout()", "Logout()"));
  EXPECT_TRUE(Logged("SPSDK.DoPayExt extWay:way | dataJson:{}"));
}

TEST_F(SpsdkTest, AMissingPluginIsLookedForAgain) {
  BecomeAndroid({}, {SPSDK::SDK_JAVA_CLASS});
  EXPECT_EQ(SPSDK::GetChannelId(), std::nullopt);
  Run("assert(SPSDK.IsSupportBBS() == false); SPSDK.Login()");
  // One error a call, which names it; the lookup that failed is not a second.
  EXPECT_EQ(CountLogged("Cannot find javaClass with "), 3);
  for (const char* method : {"GetChannelId", "IsSupportBBS", "Login"}) {
    EXPECT_TRUE(TakeError(std::string("Cannot find javaClass with ") + method));
  }
  EXPECT_FALSE(Logged("ClassNotFoundException"));

  // The new bridge has the class, and an answer now shows that the failed lookup was not
  // remembered.
  BecomeAndroid({{"GetChannelId", "pelo"}});
  EXPECT_EQ(SPSDK::GetChannelId(), "pelo");
}

TEST_F(SpsdkTest, ResultsGoToTheCallbackOfTheMoment) {
  AndroidPhone& phone = BecomeAndroid();
  // No callback is set yet, so this result is dropped and not kept for a later one; heard starts
  // with "two".
  phone.Send("OnSdkCallback", "lost");
  Step();

  // The first callback replaces itself and then fails. Both messages arrive in the same frame, so
  // "two" reaching the new callback shows that the callback is looked up for each message and that
  // an error does not stop the ones behind it.
  Run(R"(
    heard = {}
    SPSDK.SetLuaCallback(function(json)
      SPSDK.SetLuaCallback(function(json) table.insert(heard, json) end)
      error("the first callback got " .. json)
    end)
  )");
  phone.Send("OnSdkCallback", "one");
  phone.Send("OnSdkCallback", "two");
  // These results are wrapped in JSON with a type and a code, and their text goes in as it stands:
  // true becomes a boolean and the location an object, neither of them a quoted string.
  phone.Send("OnXGRegisterResult", "true");
  phone.Send("OnXGRegisterWithAccountResult", "false");
  phone.Send("OnLocationResult", R"({"lat":1})");
  Step();

  EXPECT_TRUE(TakeError("the first callback got one"));
  EXPECT_THAT(Eval<std::vector<std::string>>("heard"),
              ElementsAre("two", R"({"type":"XGRegisterResult","code":"0","data":true})",
                          R"({"type":"XGRegisterWithAccountResult","code":"0","data":false})",
                          R"({"type":"LocationResult","code":"0","data":{"lat":1}})"));
  EXPECT_TRUE(Logged(R"(OnLocationResult json={"type")"));
}

}  // namespace
}  // namespace skiff
