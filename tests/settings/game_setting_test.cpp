/*
 * Checks how the client's addresses, channel and names come out of their sources: a settings JSON
 * and a compressed URL mapping in the package, a static configuration, a record for Windows, and
 * the answers of a phone's SDK. GameSetting::Setup reads the package into the shared values behind
 * Current(), and SetupServerConfig then builds the server and CDN addresses on top. What a test
 * writes to the package counts from the next Setup on.
 */
#include "settings/game_setting.h"

#include "core/build_settings.h"
#include "core/codecs/zip_lib_utils.h"
#include "platform/android_phone.h"
#include "settings/win_game_setting.h"
#include "support/script_test.h"

namespace skiff {
namespace {

using namespace GameSetting;
using AssetPipeline::StaticConfig;
using testing::ElementsAre;

class GameSettingTest : public ScriptTest {
 protected:
  GameSettingTest() {
    WriteSettings("corvane", PlatformType::Win);
    package.Write("Textures/ServerConfig.bytes.zp", ZipLibUtils::Compress(R"({"domains": [
        {"srcUrl": "http://old/fixed", "toUrl": ""},
        {"srcUrl": "http://old", "toUrl": "http://new"}]})"));
  }

  // Replaces the settings file only; the values in use wait for the next Setup. The channel is
  // pasted into the JSON as it stands, so it must hold nothing that needs escaping.
  void WriteSettings(const std::string& channel, PlatformType platform) {
    package.Write(Config_ReadPathInAsset,
                  R"({"httpRoot": "http://old", "resdir": "res", "domainType": "My-EMU",
                      "updateMode": 3, "channel": ")" +
                      channel + R"(", "platformType": )" + std::to_string(int(platform)) + "}");
  }

  StaticConfig config{.ports = "1,2",
                      .urlMaps = {{"globalUrl", "http://global"},
                                  {"sdkUrl", "http://old/sdk"},
                                  {"isdkUrl", "http://isdk"},
                                  {"masterCdnUrl", "http://old/cdn"},
                                  {"slaveCdnUrl", "http://slave"},
                                  {"srcCdnUrl", "http://new/cdn"}}};
};

TEST_F(GameSettingTest, AWindowsBuildIsAndroidToTheServersButNotToTheCdn) {
  GameSetting::Setup();
  EXPECT_EQ(Current().PlatformHttpRoot, "http://new/res/android");
  EXPECT_EQ(Current().updateMode, UpdateMode::TestNoUpdate);
  EXPECT_EQ(PlatformTypeId(), 1);
  EXPECT_EQ(GameName(), "游戏");
  EXPECT_TRUE(IsLAN());

  ASSERT_TRUE(SetupServerConfig(config));
  EXPECT_EQ(Current().SDK_SERVER, "http://new/sdk");
  // From here the root is globalUrl and no longer the package's httpRoot.
  EXPECT_EQ(Current().RES_SERVER, "http://global/res");
  EXPECT_EQ(Current().CONFIG_SERVER, "http://global/res/android");
  EXPECT_EQ(Current().CDN_SERVER, "http://new/cdn/res");
  EXPECT_EQ(Current().HA_TRY_PORTS, "1,2");
  EXPECT_THAT(PlatformResPathList(),
              ElementsAre("http://new/cdn/res/win/staticRes", "http://slave/res/win/staticRes"));
}

TEST_F(GameSettingTest, TheFirstMappingThatBeginsAnAddressDecides) {
  GameSetting::Setup();
  EXPECT_EQ(ChangeServerUrl("http://old/fixed/a"), "http://old/fixed/a");
  // The match is made at the beginning, but the replacement covers the later occurrence in the
  // query as well.
  EXPECT_EQ(ChangeServerUrl("http://old/?back=http://old"), "http://new/?back=http://new");
  EXPECT_EQ(ChangeServerUrl("see http://old"), "see http://old");
}

TEST_F(GameSettingTest, AfterOneResetNoLaunchUsesTheMapping) {
  GameSetting::Setup();
  EXPECT_TRUE(CheckChangeServer());
  ResetHttpRoot();
  EXPECT_EQ(Current().PlatformHttpRoot, "http://old/res/android");
  Step();

  Relaunch();
  GameSetting::Setup();
  EXPECT_EQ(Current().HttpRoot, "http://old");
  EXPECT_FALSE(CheckChangeServer());
}

TEST_F(GameSettingTest, TheResourceStandsInForThePackageFileAndDamageIsSurvived) {
  package.Write(Config_ReadPathInAsset, "");
  package.Write("Textures/ServerConfig.bytes.zp", "damaged");
  GameSetting::Setup();
  EXPECT_TRUE(TakeError("damaged compressed data"));
  EXPECT_TRUE(TakeError(" GameSettingData Setup Error !!"));
  EXPECT_EQ(Current().updateMode, UpdateMode::Update);
  EXPECT_EQ(GameName(), "");

  package.Write("resources/Setting/GameSettingData.txt", R"({"gamename": "Mine"})");
  package.Write("Textures/ServerConfig.bytes.zp", "");
  Relaunch();
  GameSetting::Setup();
  EXPECT_EQ(GameName(), "Mine");
}

TEST_F(GameSettingTest, AnIncompleteStaticConfigurationChangesNothing) {
  GameSetting::Setup();
  ASSERT_TRUE(SetupServerConfig(config));

  StaticConfig no_sdk = config;
  no_sdk.ports = "9";
  no_sdk.urlMaps["globalUrl"] = "http://other";
  // Copied before isdkUrl is erased below, so that this one lacks nothing but its CDN addresses.
  // Both carry the new ports and globalUrl, which would show in the values if a refused
  // configuration were applied in part.
  StaticConfig no_cdn = no_sdk;
  no_sdk.urlMaps.erase("isdkUrl");
  no_cdn.urlMaps["masterCdnUrl"] = no_cdn.urlMaps["slaveCdnUrl"] = "";
  no_cdn.urlMaps.erase("srcCdnUrl");

  EXPECT_FALSE(SetupServerConfig(std::nullopt));
  EXPECT_FALSE(SetupServerConfig(no_sdk));
  EXPECT_FALSE(SetupServerConfig(no_cdn));
  for (const char* error : {"ServerUrlConfig is null ", "no isdkUrl", "no CDN root"}) {
    EXPECT_TRUE(TakeError(error));
  }
  EXPECT_EQ(Current().HttpRoot, "http://global");
  EXPECT_EQ(Current().HA_TRY_PORTS, "1,2");
  EXPECT_EQ(Current().CDN_SERVER_LIST.size(), 2u);
}

TEST_F(GameSettingTest, TheGmUpdateNeedsACdnListAndAHost) {
  GameSetting::Setup();
  BuildSettings::Current().gm_cdn_host = "gm";
  EXPECT_THROW(SetGmUpdateModel(), std::runtime_error);
  SetupServerConfig(config);
  BuildSettings::Current().gm_cdn_host = "";
  EXPECT_THROW(SetGmUpdateModel(), std::runtime_error);
  EXPECT_FALSE(Current().GmUpdateCdnResModel);

  BuildSettings::Current().gm_cdn_host = "gm";
  SetGmUpdateModel();
  EXPECT_THAT(Current().CDN_SERVER_LIST, ElementsAre("https://gm/q4rn/res", "http://slave/res"));
  EXPECT_TRUE(Current().GmUpdateCdnResModel);
}

TEST_F(GameSettingTest, OnlyOtherChannelsThanTheDefaultAskTheSdk) {
  AndroidPhone& phone = BecomeAndroid({{"GetGameId", "x"},
                                       {"GetChannelId", "shop"},
                                       {"GetSubChannelId", "sub"},
                                       {"GetAppName", "App"}});
  GameSetting::Setup();
  // For the channel "corvane" the SDK's answers are passed over, even a game id like "x" that is
  // no number.
  EXPECT_EQ(Current().APP_ID, 40);
  EXPECT_EQ(Eval<std::string>("GameSettingHelper.GetPackId()"), "corvane");

  WriteSettings("any", PlatformType::Android);
  phone.answers["GetGameId"] = "35";
  GameSetting::Setup();
  EXPECT_TRUE(IsQ4MS());
  EXPECT_EQ(Current().Channel, "shop");
  EXPECT_EQ(GameName(), "App");

  // No extra id gives the sub-channel alone, "m" is appended to it, and "a_sub_b", which already
  // contains "sub", is taken whole.
  for (auto [multi, id] : {std::pair{"", "sub"}, {"m", "sub_m"}, {"a_sub_b", "a_sub_b"}}) {
    phone.answers["GetMutilPackageId"] = multi;
    EXPECT_EQ(Eval<std::string>("GameSettingHelper.GetPackId()"), id);
  }
  // The area flag goes before the extra id: the phone still answers "a_sub_b", but the result is
  // "sub_north".
  Current().ChannelAreaFlag = "north";
  EXPECT_EQ(Eval<std::string>("GameSettingHelper.GetPackId()"), "sub_north");
}

TEST_F(GameSettingTest, WithoutAnSdkScriptsGetTheFallbacks) {
  Run(R"(
    assert(GameSettingHelper.New():GetGameId() == 40 and GameSettingHelper.GetGameId() == 40)
    assert(GameSettingHelper.GetChannel() == "errorID")
    assert(GameSettingHelper.GetSubChannel() == nil and GameSettingHelper.GetAppName() == nil))");
}

TEST_F(GameSettingTest, AWindowsBuildTakesOnTheRecordOfItsOwnChannel) {
  using WinGameSetting::WinGameSettingData;
  std::string outcome;
  // Returns what the callbacks reported and clears it for the next call. An empty result means
  // that neither ran before Setup returned.
  auto apply = [&](const WinGameSettingData& record) {
    WinGameSetting::Setup(
        record, [&] { outcome += "done"; }, [&](auto error) { outcome += error; });
    return std::exchange(outcome, "");
  };

  WriteSettings("corvane", PlatformType::IOS);
  GameSetting::Setup();
  // Made while the platform is IOS, so the link carries the iOS platform that the Windows build
  // takes on at the end.
  std::string link = WinGameSettingData::CreateDefault().ToBase64UrlSafeJson();
  EXPECT_EQ(link.find_first_of("+/="), link.npos);
  auto phone = WinGameSettingData::CreateFromBase64UrlSafeJson(link);
  EXPECT_EQ(apply(phone), "");

  WriteSettings("corvane", PlatformType::Win);
  GameSetting::Setup();
  EXPECT_EQ(apply({.Channel = "other"}), "data.Channel != GameSetting.Channel");
  EXPECT_EQ(apply(phone), "done");
  EXPECT_EQ(Current().PlatformHttpRoot, "http://new/res/ios");
}

}  // namespace
}  // namespace skiff
