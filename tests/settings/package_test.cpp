/*
 * Checks what a package says about itself: its configuration JSON, which ProjectIconSetting::Setup
 * spreads over GameSetting's values and the stored preferences, and its version record. Configure
 * writes the JSON and runs that Setup, and a second call shows which values from the first
 * survive.
 */
#include "engine/host/preferences.h"
#include "settings/game_setting.h"
#include "settings/game_version.h"
#include "settings/project_icon_setting.h"
#include "support/engine_test.h"
#include "support/process.h"

namespace skiff {
namespace {

class PackageTest : public EngineTest {
 protected:
  void Configure(std::string_view json) {
    package.Write(ProjectIconSetting::kPackageConfigFile, json);
    ProjectIconSetting::Setup();
  }
};

TEST_F(PackageTest, TheKeysThatArePresentAreTakenAndLogged) {
  Configure(R"({"Banhao": "licence", "PackageVersion": 12, "ChannelAreaFlag": "north",
                "ad_activity_id_ios": "7", "super_languages": "En,Ko"})");
  // A version of 0 does not replace the 12 that is already there.
  Configure(R"({"PackageVersion": 0})");

  const GameSetting::Values& values = GameSetting::Current();
  EXPECT_EQ(ProjectIconSetting::BanhaoData(), "licence");
  EXPECT_EQ(values.PackageVersion, 12);
  EXPECT_EQ(values.ad_activity_id_for_ios, "7");
  EXPECT_EQ(values.ad_app_id_for_ios, "1001");
  EXPECT_EQ(Preferences::GetString("super_languages"), "En,Ko");
  EXPECT_TRUE(Logged("Config channelAreaFlag = north"));
  EXPECT_EQ(CountLogged("Config "), 3);
}

TEST_F(PackageTest, OnlyAPhoneKeepsThePlayersLanguage) {
  Host::Current().platform = RuntimePlatform::IOS;
  Configure(R"({"language_name": "En"})");
  Configure(R"({"language_name": "Ko"})");
  EXPECT_EQ(Preferences::GetString("GameLanguageName"), "En");

  Host::Current().platform = RuntimePlatform::Windows;
  // The package still holds "Ko" from the second call; off the phone it replaces the stored "En".
  ProjectIconSetting::Setup();
  EXPECT_EQ(Preferences::GetString("GameLanguageName"), "Ko");
}

TEST_F(PackageTest, AMissingOrMistypedConfigurationFailsByName) {
  auto names_the_file =
      testing::ThrowsMessage<FormatError>(testing::HasSubstr("Textures/PackageConfig.bytes"));
  EXPECT_THAT(ProjectIconSetting::Setup, names_the_file);
  // The version is well formed, but the mistyped user_url keeps it from being taken too.
  EXPECT_THAT([&] { Configure(R"({"PackageVersion": 3, "user_url": 5})"); }, names_the_file);
  EXPECT_EQ(GameSetting::Current().PackageVersion, 0);
}

TEST_F(PackageTest, ThePackagedVersionIsToldApartFromTheCurrentOne) {
  EXPECT_EQ(GameVersion::LocalAppVersion(), "1.0");
  EXPECT_EQ(GameVersion::ResVersion(), "1.18.0.0");

  package.Write("resConfig.jz", OutputOf({"python3", "-c", R"(
import struct, sys, zlib
sys.stdout.buffer.write(zlib.compress(b"\4ver1" + struct.pack("<ii", 5, 900) + bytes(33))))"}));
  // The packaged record holds 5 and 900 behind the name, and these stay the local version and
  // revision; the published 7 and 1000 go to the current one.
  GameVersion::PublishContent(7, 1000);
  EXPECT_EQ(GameVersion::LocalAppVersion(), "1.18.0.5");
  EXPECT_EQ(GameVersion::LocalSvnVersion(), 900);
  EXPECT_EQ(GameVersion::ResVersion(), "1.18.0.7");
  EXPECT_EQ(GameVersion::ConfigSvnVersion(), 1000);
}

}  // namespace
}  // namespace skiff
