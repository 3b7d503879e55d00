// The content updater. Start-up calls its steps in the order in which they stand here. A step calls
// `onFinish` once when it succeeds; when it fails it tells the error handler instead, and leaves a
// cache from which the next launch can complete. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace skiff::AssetPipeline {

class DllUpdate;
class MiniPackage;
class ResourcePatch;
class UpdateRun;
struct MiniResConfig;
struct ResConfig;
struct StaticConfig;
struct VersionConfig;

class AssetUpdate : public Component {
 public:
  using OnFinish = std::function<void()>;
  using OnText = std::function<void(const std::string&)>;

  static void CreateInstance();
  // Null before `CreateInstance`.
  static AssetUpdate* Instance();

  AssetUpdate();
  ~AssetUpdate() override;

  // Who gets the progress texts, and the messages of failures.
  void SetLogHanlder(OnText logHandler, OnText onError);
  // Says that the device has a start-up file. Its text, if any, replaces the static configuration.
  void UseStartupFile(std::optional<std::string> cndUrls);

  // Installs the package's manifest when the package is new to this device.
  void StartCheckOutGameRes(std::function<void(bool needRestart)> onFinish);
  // Not fatal when it fails: `onError` gets the text for a retry prompt.
  void LoadStaticConfig(bool isTestHttpRoot, OnFinish onFinish, OnText onError);
  void FetchVersionConfig(bool isTestVersionConfig, OnFinish onFinish);
  void UpdateGameRes(OnFinish onFinish);
  void UpdateScript(OnFinish onFinish);
  void ValidateScript(OnFinish onFinish);
  // In place of the four steps before: readies the content that is already here.
  void StartLoadPackageGameConfig(OnFinish onFinish);

  // For the common preload. A failed write is logged.
  void SetupMiniResDownloadInfo();
  void SaveVersionConfig();

  // Takes the CDN roots, the preferred one first, and begins a new run.
  void Setup(std::vector<std::string> cdnUrls);
  // A test package finds each CDN under its host name with "hot-" in front.
  void SetTestPack(bool test_pack);
  void ClearScriptPatchVersion();
  void IsShenhe(bool review_server) { isshenhe = review_server; }

  // Each is null until its step has run; the manifest also after `DoApplicationQuit`.
  const VersionConfig* CurVersionConfig() const;
  ResConfig* CurResConfig() const;
  const AssetPipeline::MiniResConfig* MiniResConfig() const;
  const std::string& GetCdnUrlRoot() const;
  bool IsNewerPackageRes() const;

  // What an earlier run saved.
  const VersionConfig* LocalVersionConfig();
  static std::optional<StaticConfig> ReadLocalStaticConfig();

  // Failed writes and deletions are logged.
  void SaveResConfig();
  void SaveMiniResConfig();
  void CleanUpBundleResFolder();
  void CleanUpDllFolder();
  // Makes `DoApplicationQuit` wipe the downloaded content instead of saving the manifest.
  void MarkCleanUpResFlag() { wipe_at_quit_ = true; }
  void DoApplicationQuit();

  static std::string FormatBytes(int64_t bytes);
  static void LogMemory();

  ResourcePatch& resource_patch();
  MiniPackage& mini_package();
  DllUpdate& dll_update();

  bool isshenhe = false;  // a review server, which gets no CDN update

 private:
  struct Jobs;

  UpdateRun& run() const;

  std::unique_ptr<Jobs> jobs_;
  bool wipe_at_quit_ = false;
};

}  // namespace skiff::AssetPipeline
