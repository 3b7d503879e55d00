// The client's settings, filled in three stages: the package configuration
// (`ProjectIconSetting::Setup`), the game settings with what the channel SDK tells (`Setup`), and
// the server roots of the static configuration (`SetupServerConfig`). Main thread only.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/slot.h"
#include "settings/game_setting_const.h"
#include "settings/game_setting_data.h"
#include "settings/static_config.h"

namespace skiff::GameSetting {

inline constexpr char Config_ReadPathInAsset[] = "GameSettingDataInAsset.txt";
inline constexpr char Config_ReadPath[] = "Setting/GameSettingData";

struct Values {
  // From the package configuration.
  int PackageVersion = 0;
  std::string ChannelAreaFlag;
  std::string ad_app_id_for_ios = "1001";
  std::string ad_activity_id_for_ios = "0";
  std::string trackingIO_appId;
  std::string qq_qun;
  std::string service_time;
  std::string privacy_url;
  std::string user_url;

  // From the game settings.
  std::optional<GameSettingData> gameSettingData;
  std::optional<ServerConfigMapping> serverConfigMapping;
  std::string OriHttpRoot;  // before the domain mapping
  std::string HttpRoot;
  std::string TestHttpRoot;
  std::string PlatformHttpRoot;
  std::string ResDir;
  std::string DomainName;
  PlatformType Platform{};
  bool ShowUpdateLog = false;
  UpdateMode updateMode = UpdateMode::Update;
  bool CheckUpdate = false;
  std::string BundleId;

  // From the channel SDK.
  int APP_ID = 40;
  std::string Channel;
  std::string SubChannel;
  std::string MutilPackageId;
  std::string gameName;

  // From the static configuration.
  std::string SDK_SERVER;
  std::string iSDK_SERVER;
  std::string CONFIG_SERVER;
  std::string RES_SERVER;
  std::string CDN_SERVER;
  std::vector<std::string> CDN_SERVER_LIST;
  std::string HA_SERVICE_MAIN_TYPE = GameSettingConst::HA_SERVICE_MAIN_TYPE;
  std::string HA_TRY_PORTS = GameSettingConst::HA_TRY_PORTS;

  bool GmUpdateCdnResModel = false;
  bool mRelease = false;
};

inline Values& Current() { return Slot<Values>(); }

// Without game settings it logs an error and leaves the values as they are.
void Setup();
std::optional<ServerConfigMapping> LoadServerConfig();
std::optional<GameSettingData> LoadGameSettingData();

// Takes the server roots; the caller then hands `PlatformResPathList` to the updater. A record that
// is missing, or lacks one of the three service roots or any CDN root, is logged, changes nothing
// and gives false.
bool SetupServerConfig(const std::optional<AssetPipeline::StaticConfig>& config);

// Puts the GM root first among the CDN roots; the caller then clears the updater's script patch
// version and hands it `PlatformResPathList`. Throws, and changes nothing, while there is no CDN
// root or no GM host is configured.
void SetGmUpdateModel();
std::string Config_Gm_CdnRoot();

// Applies the domain mapping.
std::string ChangeServerUrl(const std::string& srcServer);
// Goes back to the unmapped HTTP root, for later launches too.
void ResetHttpRoot();
bool CheckChangeServer();

// In lower case, as addresses have it.
std::string NameOf(PlatformType platform);

// The platform that the servers know us as, which is Android for a Windows build.
int PlatformTypeId();
std::string PlatformTypeName();
// The platform that the content was built for.
PlatformType OriginPlatform();
std::string OriginPlatformTypeName();
inline bool IsOriginWinPlatform() { return OriginPlatform() == PlatformType::Win; }

// The folder of this platform below an HTTP root.
std::string PlatformRootUnder(const std::string& http_root);
// The content folder on each CDN root.
std::vector<std::string> PlatformResPathList();

inline bool IsQ4MS() { return Current().APP_ID == 35; }
bool IsLAN();
std::string GameName();
std::string ConfigSuffix();

inline bool Release() { return Current().mRelease; }
void SetRelease(bool release);

}  // namespace skiff::GameSetting
