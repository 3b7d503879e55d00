/*
 * Derives a bundle's file names and locations from its manifest entry. Downloaded bundles lie
 * under the bundle root, named by bundle name and CRC. Packaged ones lie under the package root,
 * by that same name or, if the package's internal record lists them, by the name given there.
 */
#include "assets/formats/res_info.h"

#include <fmt/core.h>

#include "core/files/game_res_path.h"
#include "core/files/package_files.h"
#include "engine/base/text.h"

namespace skiff::AssetPipeline {

namespace {

// Null for a bundle that is not packaged; the callers then answer false or 0.
const internalResConfig* InternalRecordOf(const ResInfo& entry) {
  return entry.isPackageRes ? PackageFiles::InternalResConfig() : nullptr;
}

}  // namespace

std::string ResInfo::GetABPath(const std::string& dir) const {
  return fmt::format("{}/{}_{}", dir, bundleName, CRC);
}

std::string ResInfo::GetRemotePath(const std::string& dir) const {
  return GetABPath(dir) + (remoteZipType == CompressType::CustomZip ? ".zip" : "");
}

std::string ResInfo::GetManifestPath(const std::string& dir) const {
  std::string path = GetExportPath(dir);
  if (remoteZipType != CompressType::CustomTex) return path + ".manifest";
  return path.substr(0, path.size() - FileExtension(path).size()) + ".json";
}

std::string ResInfo::GetExportPath(const std::string& dir) const { return dir + "/" + bundleName; }

std::string ResInfo::loadPath() const {
  if (!isPackageRes) return GetABPath(GameResPath::bundleRoot());
  if (!isInternal()) return GetABPath(GameResPath::packageBundleRoot());
  // `isInternal` has just established that the record exists and lists this name, so neither the
  // dereference nor `at` can fail here.
  return GameResPath::packageBundleRoot() + "/" + InternalRecordOf(*this)->Manifest.at(bundleName);
}

bool ResInfo::isInternal() const {
  const internalResConfig* record = InternalRecordOf(*this);
  return record && record->Manifest.contains(bundleName);
}

// Does not check that the record lists this bundle; `isInternal` tells that.
int ResInfo::bundleKey() const {
  const internalResConfig* record = InternalRecordOf(*this);
  return record ? record->ResConfusionKey : 0;
}

int ResInfo::bundleOffset() const {
  const internalResConfig* record = InternalRecordOf(*this);
  return record ? record->ResConfusionOffset : 0;
}

void ResInfo::MapJson(JsonFields& fields) {
  fields("bundleName", bundleName)("CRC", CRC)("Hash", Hash)("remoteZipType", remoteZipType);
  fields("MD5", MD5)("size", size)("isPackageRes", isPackageRes)("preload", preload);
  fields("Dependencies", Dependencies);
}

}  // namespace skiff::AssetPipeline
