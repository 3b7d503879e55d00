#include "core/files/file_helper.h"

#include <filesystem>

#include "core/codecs/byte_array.h"
#include "core/codecs/text_encoding.h"
#include "core/codecs/zip_lib_utils.h"
#include "core/log/game_debug.h"
#include "engine/base/open_file.h"
#include "engine/content/asset.h"
#include "engine/host/host.h"
#include "engine/input/input.h"
#include "engine/render/texture.h"
#include "engine/web/web_request.h"

namespace skiff::FileHelper {

namespace fs = std::filesystem;

namespace {

fs::file_type TypeOf(const std::string& path) {
  if (!IsWholePath(path)) return fs::file_type::not_found;
  std::error_code ignored;
  return fs::status(path, ignored).type();
}

}  // namespace

bool IsExist(const std::string& path) { return TypeOf(path) == fs::file_type::regular; }
bool IsFolder(const std::string& path) { return TypeOf(path) == fs::file_type::directory; }

void CreateDirectory(const std::string& path) { fs::create_directories(path); }

void DeleteDirectory(const std::string& dir, bool recursive) {
  if (!IsFolder(dir)) return;
  if (recursive) {
    fs::remove_all(dir);
  } else {
    fs::remove(dir);
  }
}

void DeleteFile(const std::string& file) {
  if (IsExist(file)) fs::remove(file);
}

std::string ClipBoard() { return Input::Clipboard(); }
void SetClipBoard(const std::string& text) { Input::SetClipboard(text); }

std::optional<Bytes> ReadAllBytes(const std::string& path) {
  try {
    return ReadFile(path);
  } catch (const std::exception& failure) {
    GameDebug::LogError(failure.what());
    return std::nullopt;
  }
}

std::optional<std::string> ReadAllText(const std::string& path) {
  std::optional<Bytes> bytes = ReadAllBytes(path);
  if (!bytes) return std::nullopt;
  return DecodeTextFile(*bytes);
}

std::shared_ptr<ByteArray> LoadByteArrayFromFile(const std::string& filePath) {
  std::optional<Bytes> bytes = ReadAllBytes(filePath);
  return bytes ? ByteArray::Of(std::move(*bytes)) : nullptr;
}

std::shared_ptr<ByteArray> LoadByteArrayFromResources(const std::string& filePath) {
  auto* asset = Resources::Load<TextAsset>(filePath);
  return asset ? ByteArray::Of(asset->bytes()) : nullptr;
}

void WriteAllBytes(const std::string& path, BytesView bytes, Durability durability) {
  ReplaceFile(path, bytes, durability);
  Host::Current().exclude_from_backup(path);
}

void WriteAllBytes(const std::string& path, const ByteArray& byteArray) {
  WriteAllBytes(path, byteArray.bytes());
}

void WriteAllBytes(const std::string& path, const TextAsset& asset) {
  WriteAllBytes(path, asset.bytes());
}

void WriteAllBytes(const std::string& path, const WebRequest& download) {
  if (!download.done() || download.error()) {
    throw std::runtime_error("no finished download to write to " + path);
  }
  WriteAllBytes(path, download.bytes());
}

void WriteAllBytes(const std::string& path, const Texture* texture, ImageFormat format,
                   int quality) {
  if (path.empty() || !texture) return;
  const Image& image = texture->image();
  WriteAllBytes(path, format == ImageFormat::PNG ? image.EncodePng() : image.EncodeJpeg(quality));
}

void WriteAllText(const std::string& path, std::string_view text) { WriteAllBytes(path, text); }

bool detail::ReadJson(BytesView bytes, bool isUncompress, JsonTarget record) {
  try {
    JsonFields::Read(isUncompress ? BytesView(ZipLibUtils::Uncompress(bytes)) : bytes, record);
    return true;
  } catch (const std::exception& failure) {
    GameDebug::LogError(failure.what());
    return false;
  }
}

void SaveJsonText(std::string_view json, const std::string& savePath, bool isCompress) {
  if (isCompress) {
    WriteAllBytes(savePath, ZipLibUtils::Compress(json));
  } else {
    WriteAllText(savePath, json);
  }
}

}  // namespace skiff::FileHelper
