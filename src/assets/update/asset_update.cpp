#include "assets/update/asset_update.h"

#include <fmt/core.h>

#include "assets/update/check_out.h"
#include "assets/update/dll_update.h"
#include "assets/update/mini_package.h"
#include "assets/update/resource_patch.h"
#include "assets/update/script_patch.h"
#include "assets/update/server_configs.h"
#include "core/files/file_helper.h"
#include "core/files/game_res_path.h"
#include "core/log/game_debug.h"
#include "core/text/string_helper.h"
#include "engine/host/host.h"
#include "engine/scene/scenes.h"
#include "platform/device/platform_api.h"
#include "settings/static_config.h"

namespace skiff::AssetPipeline {
namespace {

template <class Record>
std::optional<Record> ReadSaved(const char* name) {
  std::string path = ContentCache::PathOf(name);
  return FileHelper::IsExist(path) ? FileHelper::ReadJsonFile<Record>(path) : std::nullopt;
}

template <class T>
const T* OrNull(const std::optional<T>& value) {
  return value ? &*value : nullptr;
}

}  // namespace

struct AssetUpdate::Jobs {
  explicit Jobs(AssetUpdate& owner) : run(owner) {}

  UpdateRun run;
  MiniPackage mini_package{run};
  ResourcePatch resource_patch{run, mini_package};
  ScriptPatch script_patch{run};
  DllUpdate dll_update{run};
  std::optional<VersionConfig> local_version;
};

void AssetUpdate::CreateInstance() {
  if (Instance()) {
    GameDebug::LogError("AssetUpdate.Instance already exist");
    return;
  }
  Slot<Ref<AssetUpdate>>() = &NewKeptComponent<AssetUpdate>("AssetUpdate");
}

AssetUpdate* AssetUpdate::Instance() { return Slot<Ref<AssetUpdate>>(); }

AssetUpdate::AssetUpdate() : jobs_(std::make_unique<Jobs>(*this)) {}

AssetUpdate::~AssetUpdate() = default;

UpdateRun& AssetUpdate::run() const { return jobs_->run; }
ResourcePatch& AssetUpdate::resource_patch() { return jobs_->resource_patch; }
MiniPackage& AssetUpdate::mini_package() { return jobs_->mini_package; }
DllUpdate& AssetUpdate::dll_update() { return jobs_->dll_update; }

void AssetUpdate::SetLogHanlder(OnText logHandler, OnText onError) {
  run().log_handler = std::move(logHandler);
  run().error_handler = std::move(onError);
}

void AssetUpdate::UseStartupFile(std::optional<std::string> cndUrls) {
  run().startup_file = {std::move(cndUrls)};
}

void AssetUpdate::StartCheckOutGameRes(std::function<void(bool)> onFinish) {
  run().Start(CheckOutGameRes(run(), std::move(onFinish)));
}

void AssetUpdate::LoadStaticConfig(bool isTestHttpRoot, OnFinish onFinish, OnText onError) {
  run().Start(AssetPipeline::LoadStaticConfig(run(), isTestHttpRoot, std::move(onFinish),
                                              std::move(onError)));
}

void AssetUpdate::FetchVersionConfig(bool isTestVersionConfig, OnFinish onFinish) {
  std::string name =
      isTestVersionConfig ? VersionConfig::GetTestFileName() : VersionConfig::GetFileName();
  run().Start(AssetPipeline::FetchVersionConfig(run(), name, std::move(onFinish)));
}

void AssetUpdate::UpdateGameRes(OnFinish onFinish) {
  resource_patch().UpdateGameRes(std::move(onFinish));
}

void AssetUpdate::UpdateScript(OnFinish onFinish) {
  run().Start(jobs_->script_patch.UpdateScriptFile(std::move(onFinish)));
}

void AssetUpdate::ValidateScript(OnFinish onFinish) {
  run().Start(jobs_->script_patch.ValidateScriptFile(std::move(onFinish)));
}

void AssetUpdate::StartLoadPackageGameConfig(OnFinish onFinish) {
  run().Start(LoadPackageGameConfig(run(), std::move(onFinish)));
}

void AssetUpdate::SetupMiniResDownloadInfo() { mini_package().SetupMiniResDownloadInfo(); }

void AssetUpdate::SaveVersionConfig() {
  if (!run().version) return;
  LoggingFailure([&] {
    FileHelper::SaveJsonObj(*run().version, ContentCache::PathOf(GameResPath::VERSIONCONFIG_FILE));
  });
}

void AssetUpdate::Setup(std::vector<std::string> cdnUrls) { run().Setup(std::move(cdnUrls)); }

void AssetUpdate::SetTestPack(bool test_pack) { run().test_pack = test_pack; }

void AssetUpdate::ClearScriptPatchVersion() { jobs_->script_patch.ClearScriptPatchVersion(); }

const VersionConfig* AssetUpdate::CurVersionConfig() const { return OrNull(run().version); }

ResConfig* AssetUpdate::CurResConfig() const { return run().cache.manifest_or_null(); }

const MiniResConfig* AssetUpdate::MiniResConfig() const { return OrNull(run().cache.mini_record); }

const std::string& AssetUpdate::GetCdnUrlRoot() const { return run().cdn_root(); }

bool AssetUpdate::IsNewerPackageRes() const { return run().cache.IsNewerPackage(); }

const VersionConfig* AssetUpdate::LocalVersionConfig() {
  std::optional<VersionConfig>& saved = jobs_->local_version;
  if (!saved) {
    saved = ReadSaved<VersionConfig>(GameResPath::VERSIONCONFIG_FILE);
    GameDebug::Log(saved ? "Local_VersionConfig:\n" + saved->ToString()
                         : "Local_VersionConfig is null");
  }
  return OrNull(saved);
}

std::optional<StaticConfig> AssetUpdate::ReadLocalStaticConfig() {
  return ReadSaved<StaticConfig>(GameResPath::STATIC_CONFIG_FILE);
}

void AssetUpdate::SaveResConfig() {
  LoggingFailure([&] { run().cache.SaveManifest(); });
}

void AssetUpdate::SaveMiniResConfig() {
  LoggingFailure([&] { run().cache.SaveMiniRecord(); });
}

void AssetUpdate::CleanUpBundleResFolder() { run().cache.Wipe(); }

void AssetUpdate::CleanUpDllFolder() { run().CleanUpDllFolder(); }

void AssetUpdate::DoApplicationQuit() {
  StopRoutines();
  if (std::exchange(wipe_at_quit_, false)) {
    CleanUpDllFolder();
    CleanUpBundleResFolder();
  } else {
    SaveResConfig();
  }
  run().cache.SetManifest(std::nullopt);
}

std::string AssetUpdate::FormatBytes(int64_t bytes) { return StringHelper::FormatBytes(bytes); }

void AssetUpdate::LogMemory() {
  if (!Host::Current().IsMobile()) return;
  GameDebug::Log(fmt::format("memory {}/{}", PlatformAPI::getFreeMemory() / 1024,
                             PlatformAPI::getTotalMemory() / 1024));
}

}  // namespace skiff::AssetPipeline
