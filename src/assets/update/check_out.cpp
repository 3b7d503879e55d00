#include "assets/update/check_out.h"

#include <fmt/core.h>

#include "core/files/file_helper.h"
#include "core/files/game_res_path.h"
#include "core/log/game_debug.h"
#include "core/text/multi_language_manager.h"

namespace skiff::AssetPipeline {
namespace {

ResConfig ParsePackagedManifest(UpdateRun& run, BytesView bytes) {
  try {
    return ResConfig::ReadFile(bytes);
  } catch (const std::exception& refusal) {
    GameDebug::LogError(fmt::format("{}/{}: {}", GameResPath::packageResUrlRoot(),
                                    GameResPath::RESCONFIG_FILE, refusal.what()));
    run.ThrowFatalException(LocalText(kNoPackagedManifestText));
  }
}

Routine CheckOutMiniRecord(UpdateRun& run) {
  ContentCache& cache = run.cache;
  std::string path = ContentCache::PathOf(GameResPath::MINIRESCONFIG_FILE);
  if (FileHelper::IsExist(path)) {
    cache.mini_record = FileHelper::ReadJsonFile<MiniResConfig>(path, true);
    if (cache.mini_record) co_return;
  }
  Bytes bytes;
  auto load = RequirePackageFile(run, GameResPath::MINIRESCONFIG_FILE, bytes);
  co_await load;
  cache.mini_record = FileHelper::ReadJsonBytes<MiniResConfig>(bytes);
  if (!cache.mini_record) run.ThrowFatalException(LocalText(kNoPackagedManifestText));
  LoggingFailure([&] { cache.SaveMiniRecord(); });
  GameDebug::Log("copy miniResConfig from package");
}

}  // namespace

Routine RequirePackageFile(UpdateRun& run, std::string name, Bytes& bytes) {
  Download file = PackageLoad(name);
  auto load = file.Run();
  co_await load;
  if (file.outcome == Download::Outcome::Failed) {
    run.ThrowFatalException(fmt::format("Load url:{}\nerror:{}", file.url, file.reason));
  }
  bytes = std::move(file.body);
}

Routine CheckOutGameRes(UpdateRun& run, std::function<void(bool)> on_finish) {
  ContentCache& cache = run.cache;
  run.PrintInfo(LocalText(kCheckingContentText));
  RemoveAbandonedReplacements(GameResPath::persistentDataPath());

  Bytes bytes;
  auto load = RequirePackageFile(run, GameResPath::RESCONFIG_FILE, bytes);
  co_await load;
  cache.packaged = ParsePackagedManifest(run, bytes);

  cache.LoadManifest();
  cache.mini_record.reset();
  if (cache.IsNewerPackage()) {
    GameDebug::Log("Res Update,Copy resConfig from package!!!");
    cache.Wipe();
    cache.SetManifest(cache.packaged);
    LoggingFailure([&] { cache.SaveManifest(); });
  }
  if (cache.manifest().isMiniRes) {
    auto mini_record = CheckOutMiniRecord(run);
    co_await mini_record;
  }
  on_finish(false);
}

Routine LoadPackageGameConfig(UpdateRun& run, OnFinish on_finish) {
  run.cache.LoadManifest();
  if (!run.cache.manifest_or_null()) {
    Bytes bytes;
    auto load = RequirePackageFile(run, GameResPath::RESCONFIG_FILE, bytes);
    co_await load;
    run.cache.SetManifest(ParsePackagedManifest(run, bytes));
    LoggingFailure([&] {
      FileHelper::WriteAllBytes(ContentCache::PathOf(GameResPath::RESCONFIG_FILE), bytes);
    });
  }

  std::string script = ContentCache::PathOf(GameResPath::SCRIPT_FILE);
  if (!FileHelper::IsExist(script)) {
    Download copy = PackageLoad(GameResPath::SCRIPT_FILE, {.path = script});
    auto copying = copy.Run();
    co_await copying;
    if (copy.outcome != Download::Outcome::Done) {
      run.ThrowFatalException(LocalText(kConnectionFailedText) + "。Code -1");
    }
  }
  on_finish();
}

}  // namespace skiff::AssetPipeline
