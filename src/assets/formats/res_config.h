// The resource manifest, "resConfig.jz": every bundle of one content version.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "assets/formats/res_manifest.h"
#include "core/helpers/res_group.h"

namespace skiff::AssetPipeline {

struct ResConfig {
  // Throws `FormatError` when the bytes are damaged, or a bundle's name would lead out of its
  // folder. Its message names the field or bundle that refuses them, and the value as written.
  static ResConfig ReadFile(BytesView bytes, bool isCompress = true);
  Bytes ToBytes(bool compress = true) const;
  // These two throw when the file cannot be written.
  void SaveFile(const std::string& path, bool compress = true) const;
  void SaveJson(const std::string& path) const;

  // The name of that version's manifest on the CDN.
  static std::string GetRemoteFile(int version);
  std::string ToRemoteName() const { return GetRemoteFile(Version); }
  std::string ToFileName() const;

  const ResInfo* GetResInfo(std::string_view name) const { return Manifest.Find(name); }
  ResInfo* GetResInfo(std::string_view name) { return Manifest.Find(name); }

  // Deepest first; a bundle that is reached by two roads is listed twice, unless the roads run into
  // thousands. A cycle is logged and cut where it closes.
  std::vector<std::string> GetAllDependencies(std::string_view name) const;
  std::optional<std::vector<std::string>> GetDirectDependencies(std::string_view name) const;

  // These log an error for each bundle with a blank in its name, and each that depends on itself.
  void CheckAssetBundleName() const;
  void CheckSelfDependencies() const;

  static ResGroup GetResGroupFromBundleName(std::string_view name);

  int32_t Version = 0;
  int32_t svnVersion = 0;
  uint32_t lz4CRC = 0;
  uint32_t lzmaCRC = 0;
  uint32_t tileTexCRC = 0;  // not in the file
  int64_t BuildTime = 0;
  CompressType compressType = CompressType::OrrinLZ4;
  int64_t TotalFileSize = 0;
  bool isMiniRes = false;
  ResManifest Manifest;
};

}  // namespace skiff::AssetPipeline
