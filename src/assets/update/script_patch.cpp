/*
 * Updates the script archive in two steps. UpdateScriptFile loads it, merges the downloaded
 * patches in memory and writes it back once; ValidateScriptFile then hashes the file and downloads
 * the full archive if the digest differs. Both use the version record cached in record_, and the
 * first leaves the version it loaded in device_version_ for the second. Both need the run's
 * version record, since target_version() throws without it.
 */
#include "assets/update/script_patch.h"

#include <fmt/core.h>

#include "assets/formats/lua_script.h"
#include "assets/loading_display.h"
#include "core/files/file_helper.h"
#include "core/files/game_res_path.h"
#include "core/json/json_helper.h"
#include "core/text/multi_language_manager.h"
#include "net/reports/log_mgr.h"

namespace skiff::AssetPipeline {
namespace {

std::string ArchivePath() { return ContentCache::PathOf(GameResPath::SCRIPT_FILE); }

// Gives false for a wrong digest, for a body that cannot be loaded and for a patch that MergePatch
// refuses, so MergeChain has a single case to handle.
bool Merge(LuaScript& archive, const ScriptInfo& info, const Download& download) {
  if (download.outcome == Download::Outcome::WrongDigest) {
    GameDebug::Log(
        fmt::format("{} MD5 Error! LocalMD5={} RemoteMD5={}", info.name, download.md5, info.md5));
    return false;
  }
  try {
    LuaScript patch;
    patch.LoadFrom(download.body);
    return archive.MergePatch(patch);
  } catch (const std::exception& failure) {
    GameDebug::Log("Merge Patch Error: " + info.name + "\n" + failure.what());
    return false;
  }
}

}  // namespace

Routine ScriptPatch::UpdateScriptFile(OnFinish on_finish) {
  // Stays empty if the archive cannot be loaded. An empty optional compares less than any int, so
  // ValidateScriptFile then goes on to its digest check instead of taking the archive for a newer
  // one.
  device_version_.reset();
  if (!FileHelper::IsExist(ArchivePath())) {
    auto copy = CopyPackagedArchive();
    co_await copy;
  }
  LuaScript archive;
  try {
    archive.LoadFromFile(ArchivePath());
  } catch (const std::exception&) {
    GameDebug::Log("script load fail");
    // Not fatal: the digest check in ValidateScriptFile can still replace an archive that does not
    // load.
    co_return on_finish();
  }
  device_version_ = archive.scriptVersion;
  int target = run_.target_version();
  GameDebug::Log(fmt::format("check script vertion curScriptVer={} newScriptVersion={}",
                             archive.scriptVersion, target));
  auto fetch = FetchScriptVersion();
  co_await fetch;
  if (archive.scriptVersion >= target) co_return on_finish();

  LogMgr::SendLog(LogMgr::kScriptCheck);
  // Built before the consent, because the user is shown the total size of the chain. A gap in the
  // chain therefore ends the step before the user is asked.
  std::vector<ScriptInfo> chain = PatchChain(archive.scriptVersion, target);
  DownloadProgress progress;
  for (const ScriptInfo& patch : chain) progress.Expect(patch.size);
  auto consent = run_.AwaitConsent(progress.total());
  co_await consent;

  GameDebug::Log(fmt::format("check script update  update num = {}", chain.size()));
  // Too little space ends the step without on_finish, so whatever the caller chained to it does
  // not run.
  if (!run_.ValidateStorageSpace(progress.total())) co_return;
  auto merge = MergeChain(archive, std::move(chain), progress);
  co_await merge;
  try {
    // Also reached when MergeChain broke off early. The file is written once, after the merging,
    // and not after each patch.
    FileHelper::WriteAllBytes(ArchivePath(), archive.GetEncryptByte());
  } catch (const std::exception& failure) {
    ThrowNotSaved(failure.what());
  }
  LogMgr::SendLog(LogMgr::kScriptDownload);
  on_finish();
}

Routine ScriptPatch::CopyPackagedArchive() {
  GameDebug::Log("copy script from package");
  Download copy = PackageLoad(GameResPath::SCRIPT_FILE, {.path = ArchivePath()});
  auto copying = copy.Run();
  co_await copying;
  // PackageLoad makes a single attempt, and the target names no digest, which leaves arrival and
  // saving to check.
  if (!copy.arrived()) run_.ThrowFatalException("Load Script Error: " + copy.reason);
  if (copy.outcome == Download::Outcome::NotSaved) {
    run_.ThrowFatalException("Copy Script Error: " + copy.url + "\n" + copy.reason);
  }
}

// A record that has been read is reused until ClearScriptPatchVersion. Text that does not parse is
// just logged here and leaves record_ empty: the next call downloads again, while PatchChain and
// ValidateScriptFile treat the empty record as fatal.
Routine ScriptPatch::FetchScriptVersion() {
  if (record_) co_return;
  Download download(Uncached(UrlOf(ScriptVersion::GetFileName())));
  auto transfer = run_.Require(download);
  co_await transfer;
  record_ = JsonHelper::ToObject<ScriptVersion>(download.text());
  if (!record_) GameDebug::Log("Download ScriptVersion Error");
}

std::vector<ScriptInfo> ScriptPatch::PatchChain(int from, int to) {
  auto versions = record_ ? record_->GetPatchList(from, to) : std::nullopt;
  if (!versions) {
    run_.ThrowFatalException(fmt::format("{} {}->{}", LocalText(kNoPatchChainText), from, to));
  }
  std::vector<ScriptInfo> chain;
  // Pairs neighbouring versions: if the list is 3, 5, 8, the chain holds the patches 3 to 5 and 5
  // to 8, in that order. A list of one version gives an empty chain.
  for (size_t i = 1; i < versions->size(); ++i) {
    std::string key = ScriptVersion::PatchKey((*versions)[i - 1], (*versions)[i]);
    if (!record_->Patchs.contains(key)) run_.ThrowFatalException(LocalText(kNoPatchText, key));
    chain.push_back(record_->Patchs.at(key));
  }
  return chain;
}

// Stops at the first patch that is no good, since the later ones build on it.
Routine ScriptPatch::MergeChain(LuaScript& archive, std::vector<ScriptInfo> chain,
                                DownloadProgress progress) {
  progress.Show();
  for (const ScriptInfo& info : chain) {
    // No path is given, since Merge reads the patch from the body in memory.
    Download download(UrlOf(info.name), {.md5 = info.md5, .size = info.size});
    auto transfer = run_.Require(download);
    co_await transfer;
    if (!Merge(archive, info, download)) break;
    progress.Advance(info.size);
    progress.Show();
    // Gives the display a frame to show the progress between two merges.
    co_await NextFrame();
  }
  LoadingDisplay::Current().ResetTipsObj();
}

Routine ScriptPatch::ValidateScriptFile(OnFinish on_finish) {
  auto fetch = FetchScriptVersion();
  co_await fetch;
  // An archive newer than the target is left alone: with 12 on the device and 10 as the target,
  // the digest of version 10 could not match.
  if (device_version_ > run_.target_version()) co_return on_finish();

  std::string key = ScriptVersion::ScriptKey(run_.target_version());
  run_.PrintInfo(LocalText(kCheckingScriptText));
  if (!record_ || !record_->Scripts.contains(key)) {
    run_.ThrowFatalException(LocalText(kNoScriptText, key));
  }
  // A copy, because ClearScriptPatchVersion may empty record_ while the download below is
  // suspended.
  ScriptInfo info = record_->Scripts.at(key);
  if (MD5Hashing::HashFile(ArchivePath()) == info.md5) co_return on_finish();

  GameDebug::Log("Find Error，reLoad file");
  Download download(UrlOf(key), {.md5 = info.md5, .path = ArchivePath(), .size = info.size});
  auto transfer = run_.Require(download);
  co_await transfer;
  // Require is fatal just for a download that does not arrive, so a failed save and a wrong digest
  // have to be checked here.
  if (download.outcome == Download::Outcome::NotSaved) ThrowNotSaved(download.reason);
  if (download.outcome == Download::Outcome::WrongDigest) {
    std::string message = fmt::format("Download {} Error! LocalMD5={} RemoteMD5={}", info.name,
                                      download.md5, info.md5);
    GameDebug::Log(message);
    run_.ThrowFatalException(message);
  }
  on_finish();
}

std::string ScriptPatch::UrlOf(const std::string& name) const {
  return fmt::format("{}/{}/{}", run_.cdn_root(), GameResPath::SCRIPT_ROOT, name);
}

void ScriptPatch::ThrowNotSaved(const std::string& reason) {
  run_.ThrowFatalException("Save Script Error: " + ArchivePath() + "\n" + reason);
}

}  // namespace skiff::AssetPipeline
