// The game settings, and what follows from them. server_roots.cpp has the addresses.
#include "settings/game_setting.h"

#include <fmt/core.h>

#include "core/files/file_helper.h"
#include "core/files/package_files.h"
#include "core/log/game_debug.h"
#include "core/log/game_debuger.h"
#include "engine/base/text.h"
#include "engine/content/asset.h"
#include "engine/host/host.h"
#include "settings/game_setting_helper.h"

namespace skiff::GameSetting {
namespace {

// Setup must have stored both loaded records first: IsOriginWinPlatform reads the game settings
// from Current(), and the address changes go by the domain mapping.
void TakeFileSettings(const GameSettingData& file) {
  Values& values = Current();
  values.OriHttpRoot = file.httpRoot;
  values.HttpRoot = ChangeServerUrl(file.httpRoot);
  values.TestHttpRoot = ChangeServerUrl(file.testHttpRoot);
  values.ResDir = file.resdir;
  // A file that says Win (4) gives Android (1) here, while OriginPlatform still answers Win.
  values.Platform = IsOriginWinPlatform() ? PlatformType::Android : file.platformType;
  values.PlatformHttpRoot = PlatformRootUnder(values.HttpRoot);
  values.DomainName = file.domainType;
  // TakeSdkSettings needs this value: GameSettingHelper compares it with the default channel to
  // decide whether to ask the SDK.
  values.Channel = file.channel;
  values.ShowUpdateLog = file.showUpdateLog;
  values.updateMode = file.updateMode;
  values.BundleId = Host::Current().application_id;
}

// The order matters. GetSubChannel and GetMutilPackageId look at Channel again and so go by the
// value just stored. What the SDK leaves out becomes empty text, but APP_ID keeps its earlier
// value, 40 at first.
void TakeSdkSettings() {
  Values& values = Current();
  values.APP_ID = GameSettingHelper::GetGameId();
  values.Channel = GameSettingHelper::GetChannel();
  values.gameName = GameSettingHelper::GetAppName().value_or("");
  values.SubChannel = GameSettingHelper::GetSubChannel().value_or("");
  values.MutilPackageId = GameSettingHelper::GetMutilPackageId().value_or("");
}

}  // namespace

void Setup() {
  Values& values = Current();
  values.serverConfigMapping = LoadServerConfig();
  values.gameSettingData = LoadGameSettingData();
  if (!values.gameSettingData) return GameDebug::LogError(" GameSettingData Setup Error !!");

  TakeFileSettings(*values.gameSettingData);
  TakeSdkSettings();
  // ChannelAreaFlag, which also shapes the pack id, comes from ProjectIconSetting::Setup and is
  // empty here unless that has run.
  GameDebug::Log(
      fmt::format("游戏配置信息：\nAPP_ID={}\nBundleId={}\nChannel={}\nSubChannel={}\n"
                  "MutilPackageId={}\nChannelAreaFlag={}\nGetPackId={}",
                  values.APP_ID, values.BundleId, values.Channel, values.SubChannel,
                  values.MutilPackageId, values.ChannelAreaFlag, GameSettingHelper::GetPackId()));
}

std::optional<GameSettingData> LoadGameSettingData() {
  // An empty file counts as missing and leads on to Resources. Text that is there but cannot be
  // read does not: its result is returned as it is.
  if (auto text = PackageFiles::ReadText(Config_ReadPathInAsset); text && !text->empty()) {
    GameDebug::Log("LoadGameSettingData in StreamingAssets");
    return FileHelper::ReadJsonText<GameSettingData>(*text);
  }
  if (auto* resource = Resources::Load<TextAsset>(Config_ReadPath)) {
    GameDebug::Log("LoadGameSettingData in Resources");
    return FileHelper::ReadJsonText<GameSettingData>(resource->bytes());
  }
  return std::nullopt;
}

std::string NameOf(PlatformType platform) {
  switch (platform) {
    case PlatformType::Android:
      return "android";
    case PlatformType::IOS:
      return "ios";
    case PlatformType::Win:
      return "win";
  }
  // The enum can hold a number without a name, such as the 0 of PlatformType{}, which gives "0".
  return std::to_string(int(platform));
}

int PlatformTypeId() { return int(Current().Platform); }

std::string PlatformTypeName() { return NameOf(Current().Platform); }

PlatformType OriginPlatform() {
  const auto& file = Current().gameSettingData;
  // Without game settings this is 0, which equals none of the named platforms.
  return file ? file->platformType : PlatformType{};
}

std::string OriginPlatformTypeName() { return NameOf(OriginPlatform()); }

bool IsLAN() {
  // Part of the name is enough, in either case: "MyLocal" counts as LAN.
  std::string domain = ToLower(Current().DomainName);
  return Contains(domain, "local") || Contains(domain, "emu");
}

std::string GameName() {
  const Values& values = Current();
  // The SDK's name goes first, then the file's, then the fixed default. Without game settings
  // there is no default, only empty text.
  if (!values.gameName.empty()) return values.gameName;
  if (!values.gameSettingData) return "";
  const std::string& name = values.gameSettingData->gamename;
  return name.empty() ? GameSettingConst::GameName : name;
}

std::string ConfigSuffix() {
  const auto& file = Current().gameSettingData;
  return file ? file->configSuffix : "";
}

// Change mRelease only through here, so that the debug flags and the log hook stay in step with
// it.
void SetRelease(bool release) {
  Current().mRelease = release;
  CSGameDebuger::flags().Release = release;
  CSGameDebuger::HookOrrinLog(release);
}

}  // namespace skiff::GameSetting
