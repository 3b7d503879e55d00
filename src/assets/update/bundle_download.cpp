#include "assets/update/bundle_download.h"

#include <cstdio>

#include "assets/update/zip_manager.h"
#include "core/files/file_helper.h"
#include "core/files/game_res_path.h"
#include "engine/base/text.h"
#include "engine/base/url_escape.h"
#include "engine/host/host.h"
#include "engine/scene/on_thread_pool.h"

namespace skiff::AssetPipeline {
namespace {

bool IsZipped(const ResInfo& entry) { return entry.remoteZipType == CompressType::CustomZip; }

// A bundle is named after its asset's file, which may hold a "#", "?" or "%".
std::string UrlOf(const ResInfo& entry, const std::string& remote_root) {
  return remote_root + ReplaceAll(EscapeUrl(entry.GetRemotePath("")), "%2F", "/");
}

// Without a digest, the size is the check: a CDN that sends no length and closes early would
// otherwise leave a bundle cut short for good. A size of 0 states none.
DownloadTarget TargetFor(const ResInfo& entry, const std::string& path, Durability durability) {
  DownloadTarget target{.path = path, .durability = durability, .size = entry.size};
  if (!entry.MD5.empty()) {
    target.md5 = entry.MD5;
  } else if (entry.size > 0) {
    target.length = entry.size;
  }
  return target;
}

}  // namespace

BundleDownload::BundleDownload(const std::string& remote_root, ResInfo entry, Durability durability)
    : entry(std::move(entry)),
      path(this->entry.GetABPath(GameResPath::bundleRoot())),
      archive(IsZipped(this->entry) ? TemporaryPathBeside(path) : ""),
      download(UrlOf(this->entry, remote_root),
               IsZipped(this->entry) ? TargetFor(this->entry, archive, Durability::AtNextFlush)
                                     : TargetFor(this->entry, path, durability)) {}

// An extraction that is under way has the archive open already; one still queued on the pool finds
// no archive and fails before writing anything.
BundleDownload::~BundleDownload() {
  if (!archive.empty()) std::remove(archive.c_str());
}

Routine BundleDownload::Run() {
  if (!IsZipped(entry) && !entry.MD5.empty() && FileHelper::IsExist(path)) {
    auto adoption = AdoptLeftover();
    co_await adoption;
    if (download.outcome == Download::Outcome::Done) co_return;
  }
  auto transfer = download.Run();
  co_await transfer;
  if (download.outcome == Download::Outcome::Done && IsZipped(entry)) {
    auto unpacking = Unpack();
    co_await unpacking;
  }
}

// A run that was killed leaves bundles that no saved manifest names. After a power cut their names
// prove nothing, but their digests do.
Routine BundleDownload::AdoptLeftover() {
  auto digest = std::make_shared<std::string>();
  auto hashing = OnThreadPool([digest, file = path] { *digest = MD5Hashing::HashFile(file); });
  co_await hashing;
  if (*digest != entry.MD5) co_return;
  download.outcome = Download::Outcome::Done;
  Host::Current().exclude_from_backup(path);
}

Routine BundleDownload::Unpack() {
  ZipManager* zip = ZipManager::Instance();
  if (!zip) {
    zip_error = "The application is quitting";
    co_return;
  }
  zip->StarWork();
  std::shared_ptr<const ZipProxy> task =
      zip->Extract(archive, path.substr(0, path.rfind('/')), nullptr, nullptr);
  // Waiting for the poll would hold each download's place for a fifth of a second.
  while (!task->IsDone()) co_await NextFrame();
  if (ZipManager* worker = ZipManager::Instance()) worker->CheckOutZipProxyList();

  if (task->IsError()) {
    zip_error = task->error();
  } else if (!FileHelper::IsExist(path)) {
    zip_error = "The archive does not hold " + std::string(FileName(path));
  } else {
    Host::Current().exclude_from_backup(path);
  }
}

}  // namespace skiff::AssetPipeline
