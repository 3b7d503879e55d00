// Keeps the script archive at the version that the version record names: first by merging a chain
// of patches, then by comparing the result with the CDN's full archive, which repairs whatever is
// off.
#pragma once

#include "assets/formats/script_version.h"
#include "assets/update/download_progress.h"
#include "assets/update/update_run.h"

namespace skiff::AssetPipeline {

class LuaScript;

class ScriptPatch {
 public:
  explicit ScriptPatch(UpdateRun& run) : run_(run) {}

  Routine UpdateScriptFile(OnFinish on_finish);
  Routine ValidateScriptFile(OnFinish on_finish);
  void ClearScriptPatchVersion() { record_.reset(); }

 private:
  Routine CopyPackagedArchive();
  Routine FetchScriptVersion();
  std::vector<ScriptInfo> PatchChain(int from, int to);
  Routine MergeChain(LuaScript& archive, std::vector<ScriptInfo> chain, DownloadProgress progress);
  std::string UrlOf(const std::string& name) const;
  [[noreturn]] void ThrowNotSaved(const std::string& reason);

  UpdateRun& run_;
  std::optional<ScriptVersion> record_;
  std::optional<int> device_version_;  // as the patch step left a sound archive
};

}  // namespace skiff::AssetPipeline
