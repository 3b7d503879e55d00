// One bundle's entry in the resource manifest, and the names of its files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace skiff {
class JsonFields;
}

namespace skiff::AssetPipeline {

// The client acts only on `CustomZip` and `CustomTex`; the others are carried along.
enum class CompressType : int32_t {
  Raw = 0,
  OrrinLZMA = 1,
  OrrinLZ4 = 2,
  CustomZip = 10,
  CustomLZMA = 11,
  CustomLZ4 = 12,
  CustomTex = 13,
};

struct ResInfo {
  // `dir` is a folder or URL without a trailing slash.
  std::string GetABPath(const std::string& dir) const;
  std::string GetRemotePath(const std::string& dir) const;
  std::string GetManifestPath(const std::string& dir) const;
  std::string GetExportPath(const std::string& dir) const;

  // The bundle's file on this device, downloaded or packaged.
  std::string loadPath() const;
  // Whether it is packaged scrambled, and with which key and offset.
  bool isInternal() const;
  int bundleKey() const;
  int bundleOffset() const;

  void MapJson(JsonFields& fields);
  bool operator==(const ResInfo&) const = default;

  std::string bundleName;
  uint32_t CRC = 0;
  std::string Hash;
  CompressType remoteZipType = CompressType::OrrinLZ4;
  std::string MD5;   // of the CDN's file, in upper case; empty for no check
  int64_t size = 0;  // of the CDN's file
  bool isPackageRes = false;
  bool preload = false;
  std::vector<std::string> Dependencies;
};

}  // namespace skiff::AssetPipeline
