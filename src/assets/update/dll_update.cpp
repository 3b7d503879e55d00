#include "assets/update/dll_update.h"

#include <fmt/core.h>

#include "assets/loading_display.h"
#include "assets/update/check_out.h"
#include "assets/update/dll_helper.h"
#include "assets/update/download_progress.h"
#include "core/codecs/zip_lib_utils.h"
#include "core/files/file_helper.h"
#include "core/files/game_res_path.h"
#include "core/log/game_debug.h"
#include "core/text/multi_language_manager.h"

namespace skiff::AssetPipeline {
namespace {

std::string RecordPath() { return ContentCache::PathOf(GameResPath::DLLVERSION_FILE); }

std::string BadName(const std::string& name) {
  return "The module name leaves its folder: " + name;
}

std::string Below(const std::string& folder, const std::string& name) {
  if (!StaysInside(name)) throw FormatError(BadName(name));
  return folder + "/" + name;
}

Bytes Unpacked(const DllInfo& info) {
  Bytes bytes = ReadFile(DllUpdate::GetBackupDllPath(info));
  if (MD5Hashing::HashBytes(bytes) != info.MD5) {
    throw FormatError(info.dllName + " " + LocalText(kWrongDigestText));
  }
  if (!DllHelper::IsProjectDll(info.dllName)) return ZipLibUtils::Uncompress(bytes);
  return DllHelper::EncryptDll(ZipLibUtils::Uncompress(DllHelper::DecryptDll(bytes)));
}

}  // namespace

std::string DllUpdate::GetBackupDllPath(const DllInfo& info) {
  return Below(GameResPath::dllBackupRoot(), info.ToFileName());
}

void DllUpdate::ClearBackupDllFile() {
  LoggingFailure([] { FileHelper::DeleteDirectory(GameResPath::dllBackupRoot(), true); });
}

void DllUpdate::CheckOut(std::function<void(bool)> onFinish) {
  run_.Start(RunCheckOut(std::move(onFinish)));
}

Routine DllUpdate::RunCheckOut(std::function<void(bool)> on_finish) {
  Bytes bytes;
  auto load = RequirePackageFile(run_, GameResPath::DLLVERSION_FILE, bytes);
  co_await load;
  auto packaged = FileHelper::ReadJsonBytes<DllVersion>(bytes, false);
  if (!packaged) run_.ThrowFatalException(LocalText(kNoPackagedManifestText));

  installed_.reset();
  if (FileHelper::IsExist(RecordPath())) {
    installed_ = FileHelper::ReadJsonFile<DllVersion>(RecordPath());
  }
  if (!installed_) {
    run_.CleanUpDllFolder();
    installed_ = packaged;
    LoggingFailure([&] { SaveDllVersion(); });
    GameDebug::Log("copy dllVersion");
    co_return on_finish(false);
  }

  bool outdated = installed_->Version < packaged->Version;
  bool mismatched = installed_->Version != packaged->Version && run_.cache.IsNewerPackage();
  if (outdated || mismatched) {
    run_.CleanUpDllFolder();
    GameDebug::Log(outdated ? "cleanup dll" : "dll not match，cleanup and ReStart");
  }
  on_finish(outdated || mismatched);
}

void DllUpdate::Update(std::optional<DllVersion> newDllVersion, OnFinish onFinish) {
  if (!newDllVersion) return GameDebug::Log("DllVersion is null");
  run_.Start(UpdateDllFile(std::move(*newDllVersion), std::move(onFinish)));
}

Routine DllUpdate::UpdateDllFile(DllVersion latest, OnFinish on_finish) {
  std::vector<DllInfo> queue;
  DownloadProgress progress;
  for (const auto& [name, info] : latest.Manifest) {
    if (!StaysInside(info.ToFileName())) run_.ThrowFatalException(BadName(info.dllName));
    if (IsInstalled(name, info) || FileHelper::IsExist(GetBackupDllPath(info))) continue;
    GameDebug::Log("Add dll Update List " + name);
    queue.push_back(info);
    progress.Expect(info.size);
  }
  auto consent = run_.AwaitConsent(progress.total());
  co_await consent;
  if (!run_.ValidateStorageSpace(progress.total())) co_return;

  progress.Show();
  for (const DllInfo& info : queue) {
    auto download = DownloadModule(info);
    co_await download;
    progress.Advance(info.size);
    progress.Show();
  }
  try {
    UseNewDllFile(latest);
  } catch (const std::exception& failure) {
    ClearBackupDllFile();  // or a damaged one would never be fetched again
    run_.ThrowFatalException(failure.what());
  }
  LoadingDisplay::Current().ResetTipsObj();
  ClearBackupDllFile();
  run_.PrintInfo(LocalText(kModulesUpdatedText));
  on_finish();
}

Routine DllUpdate::DownloadModule(DllInfo info) {
  std::string path = GetBackupDllPath(info);
  Download download(
      fmt::format("{}/{}/{}", run_.cdn_root(), GameResPath::DLL_FILE_ROOT, info.ToFileName()),
      {.md5 = info.MD5, .path = path, .size = info.size});
  auto transfer = run_.Require(download);
  co_await transfer;
  if (download.outcome == Download::Outcome::WrongDigest) {
    run_.ThrowFatalException(WrongDigestMessage(download));
  }
  bool saved = download.outcome == Download::Outcome::Done;
  GameDebug::Log(saved ? "Write dll file:" + path
                       : "Save Dll Error: " + path + "\n" + download.reason);
}

void DllUpdate::UseNewDllFile(const DllVersion& newDllVersion) {
  // Nothing is installed until every module has proved sound.
  std::map<std::string, Bytes> modules;
  for (const auto& [name, info] : newDllVersion.Manifest) {
    if (IsInstalled(name, info)) continue;
    modules[Below(GameResPath::dllRoot(), info.dllName + ".dll")] = Unpacked(info);
  }
  for (const auto& [path, bytes] : modules) FileHelper::WriteAllBytes(path, bytes);
  installed_ = newDllVersion;
  SaveDllVersion();
}

void DllUpdate::SaveDllVersion() {
  if (installed_) FileHelper::SaveJsonObj(*installed_, RecordPath());
}

bool DllUpdate::IsInstalled(const std::string& name, const DllInfo& info) const {
  return installed_ && installed_->Manifest.contains(name) &&
         installed_->Manifest.at(name).MD5 == info.MD5;
}

}  // namespace skiff::AssetPipeline
