#include "core/files/package_files.h"

#include "core/codecs/text_encoding.h"
#include "core/files/file_helper.h"
#include "core/files/game_res_path.h"
#include "core/log/game_debug.h"
#include "core/text/bool_text.h"
#include "engine/host/host.h"

namespace skiff::PackageFiles {
namespace {

using AssetPipeline::internalResConfig;

struct InternalRecord {
  bool read = false;
  std::optional<internalResConfig> record;
};

std::string FileOf(const std::string& path) { return Host::Current().package_folder + "/" + path; }

std::optional<Bytes> ReadUnmapped(const std::string& path) {
  if (!StaysInside(path) || !FileHelper::IsExist(FileOf(path))) return std::nullopt;
  return FileHelper::ReadAllBytes(FileOf(path));
}

std::string Mapped(const std::string& path) {
  const internalResConfig* record = InternalResConfig();
  if (!record) return path;
  auto mapped = record->TexturesPathDic.find(path);
  return mapped == record->TexturesPathDic.end() ? path : mapped->second;
}

}  // namespace

const internalResConfig* InternalResConfig() {
  auto& [read, record] = Slot<InternalRecord>();
  if (!read) {
    read = true;
    if (auto bytes = ReadUnmapped(GameResPath::INTERNAL_RESCONFIG_FILE)) {
      record = internalResConfig::ReadFile(*bytes, true);
    }
    GameDebug::Log(std::string("CheckInteralResConfig:") + BoolText(record.has_value()));
  }
  return record ? &*record : nullptr;
}

bool IsMissing(const std::string& path) {
  std::string mapped = Mapped(path);
  return StaysInside(mapped) && !FileHelper::IsExist(FileOf(mapped));
}

std::optional<Bytes> Read(const std::string& path) { return ReadUnmapped(Mapped(path)); }

std::optional<std::string> ReadText(const std::string& path) {
  std::optional<Bytes> bytes = Read(path);
  if (!bytes) return std::nullopt;
  return DecodeTextFile(*bytes);
}

}  // namespace skiff::PackageFiles
