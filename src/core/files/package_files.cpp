#include "core/files/package_files.h"

#include "core/codecs/text_encoding.h"
#include "core/files/file_helper.h"
#include "core/files/game_res_path.h"
#include "core/log/game_debug.h"
#include "engine/host/host.h"

namespace skiff::PackageFiles {
namespace {

using AssetPipeline::internalResConfig;

struct InternalRecord {
  bool read = false;
  std::optional<internalResConfig> record;
};

std::optional<Bytes> ReadUnmapped(const std::string& path) {
  std::string file = Host::Current().package_folder + "/" + path;
  if (!StaysInside(path) || !FileHelper::IsExist(file)) return std::nullopt;
  return FileHelper::ReadAllBytes(file);
}

}  // namespace

const internalResConfig* InternalResConfig() {
  auto& [read, record] = Slot<InternalRecord>();
  if (!read) {
    read = true;
    if (auto bytes = ReadUnmapped(GameResPath::INTERNAL_RESCONFIG_FILE)) {
      record = internalResConfig::ReadFile(*bytes, true);
    }
    GameDebug::Log(std::string("CheckInteralResConfig:") + (record ? "True" : "False"));
  }
  return record ? &*record : nullptr;
}

std::optional<Bytes> Read(const std::string& path) {
  if (const internalResConfig* record = InternalResConfig()) {
    auto mapped = record->TexturesPathDic.find(path);
    if (mapped != record->TexturesPathDic.end()) return ReadUnmapped(mapped->second);
  }
  return ReadUnmapped(path);
}

std::optional<std::string> ReadText(const std::string& path) {
  std::optional<Bytes> bytes = Read(path);
  if (!bytes) return std::nullopt;
  return DecodeTextFile(*bytes);
}

}  // namespace skiff::PackageFiles
