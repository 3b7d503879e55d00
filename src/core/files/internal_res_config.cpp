#include "core/files/internal_res_config.h"

#include "core/files/file_helper.h"

namespace skiff::AssetPipeline {

std::optional<internalResConfig> internalResConfig::ReadFile(BytesView bytes, bool /*isCompress*/) {
  return FileHelper::ReadJsonBytes<internalResConfig>(bytes);
}

std::optional<internalResConfig> internalResConfig::ReadFile(const std::string& path) {
  return FileHelper::ReadJsonFile<internalResConfig>(path);
}

void internalResConfig::SaveFile(const std::string& path, bool compress) const {
  FileHelper::SaveJsonObj(*this, path, compress);
}

void internalResConfig::SaveJson(const std::string& path, bool prettyPrint) const {
  FileHelper::SaveJsonObj(*this, path, false, prettyPrint);
}

void internalResConfig::MapJson(JsonFields& fields) {
  fields("ResConfusionKey", ResConfusionKey);
  fields("ResConfusionOffset", ResConfusionOffset);
  fields("Manifest", Manifest);
  fields("TexturesPathDic", TexturesPathDic);
  fields("BuiltInDic", BuiltInDic);
}

}  // namespace skiff::AssetPipeline
