#include "core/files/game_res_path.h"

#include "engine/host/host.h"

namespace skiff::GameResPath {
namespace {

bool RunsOn(RuntimePlatform platform) { return Host::Current().platform == platform; }

}  // namespace

std::string persistentDataPath() {
  const Host& host = Host::Current();
  return RunsOn(RuntimePlatform::Windows) ? host.data_folder + "/persistentAssets"
                                          : host.persistent_folder;
}

std::string bundleRoot() { return persistentDataPath() + "/" + BUNDLE_ROOT; }

std::string dllRoot() {
  return RunsOn(RuntimePlatform::Android) ? Host::Current().internal_folder() + "/dlls"
                                          : persistentDataPath() + "/" + MANAGER_ROOT;
}

std::string dllBackupRoot() { return persistentDataPath() + "/" + MANAGER_BACKUP_ROOT; }

std::string packageBundleRoot() { return Host::Current().package_folder + "/" + BUNDLE_ROOT; }

std::string packageResUrlRoot() {
  // Android names the inside of its package in its own way, which a web request takes as it is.
  const std::string& folder = Host::Current().package_folder;
  return RunsOn(RuntimePlatform::Android) ? folder : GetLocalFileUrl(folder);
}

std::string packageBundleUrlRoot() { return packageResUrlRoot() + "/" + BUNDLE_ROOT; }

std::string appRoot() { return Host::Current().data_folder; }

std::string GetLocalFileUrl(const std::string& path) {
  return (RunsOn(RuntimePlatform::Windows) ? "file:///" : "file://") + path;
}

}  // namespace skiff::GameResPath
