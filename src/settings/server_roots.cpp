// The part of `GameSetting` that knows where the servers are.
#include <fmt/core.h>

#include <algorithm>

#include "core/build_settings.h"
#include "core/files/file_helper.h"
#include "core/files/package_files.h"
#include "core/log/game_debug.h"
#include "engine/base/text.h"
#include "engine/host/preferences.h"
#include "settings/game_setting.h"

namespace skiff::GameSetting {
namespace {

using AssetPipeline::StaticConfig;

// Once it is set, launches do without the domain mapping.
constexpr char kOriginalRootPreference[] = "OriHttpRoot";

// `SetupServerConfig` refuses a configuration that lacks any of these three keys. The CDN keys are
// looser: one usable root is enough.
constexpr char kGlobalUrl[] = "globalUrl";
constexpr char kSdkUrl[] = "sdkUrl";
constexpr char kIosSdkUrl[] = "isdkUrl";

// Tries the master, slave and source keys in that order, so the front of the result is the
// preferred root. Absent keys are skipped. Duplicates are looked for after the domain mapping,
// since two different entries may map to one address: with `ResDir` "r1", addresses "A", "A" and
// "B" give "A/r1" and "B/r1".
std::vector<std::string> CdnRootsOf(const StaticConfig& config) {
  using namespace GameSettingConst;
  std::vector<std::string> roots;
  for (const char* key : {MasterCdnUrl, SlaveCdnUrl, SrcCdnUrl}) {
    auto entry = config.urlMaps.find(key);
    if (entry == config.urlMaps.end()) continue;
    std::string url = ChangeServerUrl(entry->second);
    std::string root = url + "/" + Current().ResDir;
    // The test is on `url`, because `root` holds at least the slash and so is never empty.
    if (!url.empty() && std::find(roots.begin(), roots.end(), root) == roots.end()) {
      roots.push_back(root);
    }
  }
  return roots;
}

bool Refuse(std::string_view reason) {
  GameDebug::LogError(reason);
  return false;
}

}  // namespace

// Gives nothing, and so no mapping, when `ResetHttpRoot` has left a root in the preferences or
// when the packaged file is absent or empty.
std::optional<ServerConfigMapping> LoadServerConfig() {
  if (!Preferences::GetString(kOriginalRootPreference).empty()) {
    GameDebug::Log("Use OriHttpRoot");
    return std::nullopt;
  }
  auto bytes = PackageFiles::Read(std::string(GameSettingConst::ServerConfig) + ".zp");
  if (!bytes || bytes->empty()) return std::nullopt;
  GameDebug::Log("use ServerConfigMapping");
  return FileHelper::ReadJsonBytes<ServerConfigMapping>(*bytes);
}

// The first entry whose `from` begins the address decides. If its `to` is empty, the address stays
// as it is and later entries are not tried.
std::string ChangeServerUrl(const std::string& srcServer) {
  const auto& mapping = Current().serverConfigMapping;
  if (!mapping) return srcServer;
  for (const auto& [from, to] : mapping->domains) {
    if (srcServer.starts_with(from))
      return to.empty() ? srcServer : ReplaceAll(srcServer, from, to);
  }
  return srcServer;
}

// `ResDir` and the domain mapping must be in place before this runs, for the roots are built from
// them. Every refusal comes before the first assignment, so false leaves the settings as they
// were.
bool SetupServerConfig(const std::optional<StaticConfig>& config) {
  if (!config) return Refuse("ServerUrlConfig is null ");
  for (const char* key : {kGlobalUrl, kSdkUrl, kIosSdkUrl}) {
    if (!config->urlMaps.contains(key)) return Refuse(fmt::format("StaticConfig has no {}", key));
  }
  std::vector<std::string> cdn_roots = CdnRootsOf(*config);
  if (cdn_roots.empty()) return Refuse("StaticConfig has no CDN root");

  Values& values = Current();
  values.HttpRoot = ChangeServerUrl(config->urlMaps.at(kGlobalUrl));
  values.SDK_SERVER = ChangeServerUrl(config->urlMaps.at(kSdkUrl));
  values.iSDK_SERVER = ChangeServerUrl(config->urlMaps.at(kIosSdkUrl));
  // The front is copied before the next line moves the list away.
  values.CDN_SERVER = cdn_roots.front();
  values.CDN_SERVER_LIST = std::move(cdn_roots);
  values.RES_SERVER = values.HttpRoot + "/" + values.ResDir;
  values.CONFIG_SERVER = PlatformRootUnder(values.HttpRoot);
  if (!config->ports.empty()) values.HA_TRY_PORTS = config->ports;
  return true;
}

std::string Config_Gm_CdnRoot() {
  return ServiceUrl("https", BuildSettings::Current().gm_cdn_host, "/q4rn");
}

// Both checks come before any change. Only the first CDN root is replaced; the others stay behind
// it in the list.
void SetGmUpdateModel() {
  Values& values = Current();
  if (values.CDN_SERVER_LIST.empty()) throw std::runtime_error("GM update: there is no CDN root");
  std::string root = Config_Gm_CdnRoot();
  if (root.empty()) throw std::runtime_error("GM update: the GM CDN host is not configured");

  values.CDN_SERVER = values.CDN_SERVER_LIST.front() = root + "/" + values.ResDir;
  values.GmUpdateCdnResModel = true;
}

// The stored preference makes the next launch skip the mapping, while the reset stops
// `ChangeServerUrl` from mapping in this one.
void ResetHttpRoot() {
  GameDebug::Log("ResetHttpRoot");
  Values& values = Current();
  values.serverConfigMapping.reset();
  Preferences::SetString(kOriginalRootPreference, values.OriHttpRoot);
  if (!values.gameSettingData) return;
  values.HttpRoot = values.OriHttpRoot;
  values.PlatformHttpRoot = PlatformRootUnder(values.HttpRoot);
}

bool CheckChangeServer() { return Current().HttpRoot != Current().OriHttpRoot; }

// Adds two levels to the root, "H" becoming "H/r1/P"; `WinGameSettingData::CreateDefault` takes
// the same two off again.
std::string PlatformRootUnder(const std::string& http_root) {
  return fmt::format("{}/{}/{}", http_root, Current().ResDir, PlatformTypeName());
}

// Keeps the order of the CDN list, so after `SetGmUpdateModel` the GM root comes first.
std::vector<std::string> PlatformResPathList() {
  std::vector<std::string> paths;
  for (const std::string& root : Current().CDN_SERVER_LIST) {
    paths.push_back(root + "/" + OriginPlatformTypeName() + "/" + GameSettingConst::StaticRes);
  }
  return paths;
}

}  // namespace skiff::GameSetting
