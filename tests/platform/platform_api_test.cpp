/*
 * Checks the bridge between scripts and a scripted Java side in both directions. Calls go out
 * through PlatformAPI and AndroidAPI, which give defaults when the platform is not Android, a
 * class is missing or Java throws. Messages come back through a single receiver that outlives
 * scene changes, and turn into battery values or events. Sent messages arrive with the next frame,
 * so those tests step before they look.
 */
#include "platform/device/platform_api.h"

#include "engine/base/files.h"
#include "engine/host/preferences.h"
#include "engine/scene/scenes.h"
#include "platform/android_phone.h"
#include "support/script_test.h"

namespace skiff {
namespace {

using testing::ElementsAre;

using PlatformApiTest = ScriptTest;

TEST_F(PlatformApiTest, OffAndroidNothingIsCalledOrLogged) {
  AndroidPhone& phone = BecomeAndroid({{"getFreeMemory", 5}, {"getNetworkType", "WIFI"}});
  // The bridge and its answers stay in place and only the platform changes, so the 0 and nil
  // results cannot come from a phone without answers.
  Host::Current().platform = RuntimePlatform::IOS;
  Run(R"(
    assert(PlatformAPI.getFreeMemory() == 0)
    assert(PlatformAPI.getNetworkType() == nil and PlatformAPI.GetDeviceId() == nil)
    assert(SPSDK.IsSupportLogout() == false and SPSDK.GetChannelId() == nil)
    PlatformAPI.RestartGame()
  )");
  EXPECT_THAT(phone.calls, ElementsAre());
}

TEST_F(PlatformApiTest, ScriptsGetTheAnswersOfJava) {
  // 2^33 does not fit into 32 bits, so this answer has to be given as an int64_t.
  AndroidPhone& phone = BecomeAndroid({{"getTotalMemory", int64_t{1} << 33},
                                       {"getNetworkType", "3G"},
                                       {"getWifiSignal", -60},
                                       {"GetDeviceId", "phone-1"}});
  Run(R"(
    assert(PlatformAPI.getTotalMemory() == 2^33)
    assert(PlatformAPI.getNetworkType() == PlatformAPI.NET_STATE_3G)
    assert(PlatformAPI.getWifiSignal() == -60)
    assert(PlatformAPI.GetDeviceUID() == "phone-1")
  )");
  // The getters above were recorded too and would spoil the exact list below.
  phone.calls.clear();
  Run("PlatformAPI.setBrightness(40); PlatformAPI.SetClipBoardText('hi'); "
      "PlatformAPI.RestartGame()");
  EXPECT_THAT(phone.calls,
              ElementsAre("setBrightness(40)", R"(SetClipBoardText("hi"))", "RestartGame(0)"));
}

TEST_F(PlatformApiTest, ARestartDoesNotCostThePreferencesOfItsFrame) {
  BecomeAndroid({});
  Preferences::SetString("GameLanguageName", "English");
  // No frame passes between setting the preference and reading the file, so the restart itself has
  // to write it.
  Run("PlatformAPI.RestartGame()");
  EXPECT_THAT(ReadFile(data / "preferences.json"), testing::HasSubstr("English"));
}

TEST_F(PlatformApiTest, AFailedCallIsLoggedAndGivesTheDefault) {
  // The missing class is already reported while the phone is set up, whereas throwing is filled in
  // afterwards and affects later calls only.
  BecomeAndroid({{"getFreeMemory", 5}}, {AndroidAPI::SDK_JAVA_AssetsUtils}).throwing = {
      "getFreeMemory"};
  EXPECT_TRUE(TakeError("ClassNotFoundException"));

  // The phone has the answer 5, but it checks throwing before answers, so the caller gets the
  // default.
  EXPECT_EQ(PlatformAPI::getFreeMemory(), 0);
  EXPECT_TRUE(TakeError("getFreeMemory failed in Java"));
  EXPECT_EQ(AndroidAPI::getMetaData("key"), std::nullopt);
  EXPECT_TRUE(TakeError("Cannot find javaClass with getMetaData"));
}

TEST_F(PlatformApiTest, ThePersistencePathFallsBackStepByStep) {
  AndroidPhone& phone = BecomeAndroid({{"GetExternalPersistencePath", data / "card/game"},
                                       {"GetInternalPersistencePath", "/internal"}});
  EXPECT_EQ(Host::Current().internal_folder(), "/internal");
  // The host's persistent folder comes first, although Java would offer another path.
  EXPECT_EQ(AndroidAPI::GetAndroidPersistencePath(), data.path());

  Host::Current().persistent_folder = "";
  EXPECT_EQ(AndroidAPI::GetAndroidPersistencePath(), data / "card/game");

  // No folder can be made below a regular file, so this external path is unusable and the internal
  // one is taken. Once that is gone too, the external path is returned all the same.
  const std::string below_a_file = data.Write("file", "") + "/game";
  phone.answers["GetExternalPersistencePath"] = below_a_file;
  EXPECT_EQ(AndroidAPI::GetAndroidPersistencePath(), "/internal");
  phone.answers.erase("GetInternalPersistencePath");
  EXPECT_EQ(AndroidAPI::GetAndroidPersistencePath(), below_a_file);
}

TEST_F(PlatformApiTest, OneReceiverLastsThroughSceneChanges) {
  AndroidPhone& phone = BecomeAndroid();
  // BecomeAndroid has already run Setup, so this is the second call, and it must not add a second
  // receiver.
  PlatformAPI::Setup();
  Scenes::Load("next", SceneObject::New("content"), Scenes::Mode::Replace);
  Step();
  EXPECT_EQ(FindComponents<PlatformAPI>().size(), 1u);

  phone.Send("OnNothing");
  Step();
  EXPECT_TRUE(Logged("OnNothing to _SdkMessageHandler has no receiver"));
}

TEST_F(PlatformApiTest, OnPowerHoldsStatusAndLevel) {
  AndroidPhone& phone = BecomeAndroid();
  // Lua cannot concatenate a boolean, hence the tostring.
  const std::string battery =
      "tostring(PlatformAPI.batteryChargingOfAndroid) .. ' ' .. PlatformAPI.batteryLevelOfAndroid";
  EXPECT_EQ(Eval<std::string>(battery), "false 100");
  // The thousands hold the status and the rest the level: 2085 is status 2, charging, at 85, and
  // 1100 is status 1 at 100. A negative number keeps its sign in the level, and text that is no
  // number counts as 0.
  for (auto [text, expected] : {std::pair{"2085", "true 85"},
                                {"1100", "false 100"},
                                {"-2005", "false -5"},
                                {"abc", "false 0"}}) {
    phone.Send("OnPower", text);
    Step();
    EXPECT_EQ(Eval<std::string>(battery), expected) << text;
  }
}

TEST_F(PlatformApiTest, MessagesForTheLayersAboveBecomeEvents) {
  AndroidPhone& phone = BecomeAndroid();
  std::string heard;
  PlatformAPI::messages().agreement_result.Listen([&](bool yes) { heard += yes ? "yes " : "no "; });
  PlatformAPI::messages().idfa_result.Listen([&](auto& text) { heard += "idfa:" + text + " "; });
  PlatformAPI::messages().ad_data_result.Listen([&](auto& text) { heard += "ad:" + text; });

  phone.Send("OnAgreementResult", "true");
  // Only the exact text "true" means yes; another spelling or a missing text counts as no.
  phone.Send("OnAgreementResult", "True");
  phone.Send("OnAgreementResult");
  phone.Send("OnIdfaResult", "A");
  phone.Send("OnAdDataResult", "B");
  Step();
  EXPECT_EQ(heard, "yes no no idfa:A ad:B");
}

}  // namespace
}  // namespace skiff
