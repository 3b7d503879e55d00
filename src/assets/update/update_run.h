// What the steps of an update share: the cache, the CDN roots, the version record, and the ways in
// which they speak to the user.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "assets/formats/version_config.h"
#include "assets/update/content_cache.h"
#include "assets/update/download.h"
#include "engine/scene/component.h"

namespace skiff::AssetPipeline {

using OnFinish = std::function<void()>;
using OnText = std::function<void(const std::string&)>;

// The built-in texts of the updater.
enum UpdateText {
  kNoStaticConfigText = 2,
  kNoPackagedManifestText = 3,
  kConnectionFailedText = 4,
  kNoPatchChainText = 5,
  kNoPatchText = 6,
  kNoManifestText = 7,
  kWrongDigestText = 8,
  kNoSpaceText = 9,
  kCheckingContentText = 37,
  kCheckingVersionText = 38,
  kModulesUpdatedText = 40,
  kCheckingScriptText = 41,
  kFetchingManifestText = 42,
  kNothingToPatchText = 43,
  kPreparingDownloadText = 44,
  kDownloadedText = 45,
  kNoScriptText = 46,
};

class UpdateRun {
 public:
  explicit UpdateRun(Component& owner) : owner_(owner) {}

  // Runs a step, or a part of one, until it ends or calls `ThrowFatalException`.
  RoutineId Start(Routine step);

  // Begins a new run. The walk over the roots goes on from where it stood.
  void Setup(std::vector<std::string> cdn_urls);
  const std::string& cdn_root() const { return cdn_root_; }
  std::string GetCDNBundleRoot() const;
  // Moves on after a root has failed. False when none is left.
  bool AdvanceCdnRoot();

  // Throws before the version record has been fetched.
  int target_version() const;

  void PrintInfo(const std::string& msg) const;
  // To the error handler, or as an info without one.
  void ShowError(const std::string& msg) const;
  // Shows the error, and ends the step that calls it.
  [[noreturn]] void ThrowFatalException(const std::string& msg);

  // Tells the user how much is missing when it gives false.
  bool ValidateStorageSpace(int64_t needSize) const;
  static bool OnWifi();
  // Off Wi-Fi, waits until the user has agreed to download; that is asked once in a run.
  Routine AwaitConsent(int64_t size);

  // Runs `download`, and is fatal when it does not arrive.
  Routine Require(Download& download);

  // Keeps the modules of a device that has a start-up file.
  void CleanUpDllFolder();

  ContentCache cache;
  std::optional<VersionConfig> version;
  bool test_pack = false;
  OnText log_handler;
  OnText error_handler;

  struct StartupFile {
    std::optional<std::string> cndUrls;
  };
  std::optional<StartupFile> startup_file;

 private:
  void SetCdnUrlRoot(const std::string& url);

  Component& owner_;
  std::vector<std::string> cdn_urls_;
  std::string cdn_root_;
  size_t cdn_position_ = 0;
  bool consented_ = false;
};

std::string WrongDigestMessage(const Download& download);

// A download of a file in the package's content folder.
Download PackageLoad(std::string_view name, DownloadTarget target = {});

}  // namespace skiff::AssetPipeline
