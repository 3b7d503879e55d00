// Whole files and JSON files for the framework. Readers log a failure and give none. Writers throw;
// they make missing folders, never leave half a file, and keep the file out of the device's backup.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/json/json_record.h"
#include "engine/base/files.h"

namespace skiff {

class ByteArray;
class TextAsset;
class Texture;
class WebRequest;

namespace FileHelper {

enum class ImageFormat { JPG = 0, PNG = 1 };

// True for a file, not for a folder.
bool IsExist(const std::string& path);
bool IsFolder(const std::string& path);
void CreateDirectory(const std::string& path);
// These pass over what is not there.
void DeleteDirectory(const std::string& dir, bool recursive);
void DeleteFile(const std::string& file);

inline std::string GetLocalFileUrl(const std::string& filePath) { return "file://" + filePath; }

std::string ClipBoard();
void SetClipBoard(const std::string& text);

std::optional<Bytes> ReadAllBytes(const std::string& path);
// Valid UTF-8, whichever encoding the file's byte-order mark names.
std::optional<std::string> ReadAllText(const std::string& path);
std::shared_ptr<ByteArray> LoadByteArrayFromFile(const std::string& filePath);
std::shared_ptr<ByteArray> LoadByteArrayFromResources(const std::string& filePath);

void WriteAllBytes(const std::string& path, BytesView bytes,
                   Durability durability = Durability::Now);
void WriteAllBytes(const std::string& path, const ByteArray& byteArray);
void WriteAllBytes(const std::string& path, const TextAsset& asset);
// Throws unless the download has finished without an error.
void WriteAllBytes(const std::string& path, const WebRequest& download);
// Does nothing without a path or a texture. Only JPEG has a quality.
void WriteAllBytes(const std::string& path, const Texture* texture, ImageFormat format,
                   int quality);
void WriteAllText(const std::string& path, std::string_view text);

namespace detail {
bool ReadJson(BytesView bytes, bool isUncompress, JsonTarget record);
}  // namespace detail

template <class T>
std::optional<T> ReadJsonBytes(BytesView jsonBytes, bool isUncompress = true) {
  T record{};
  if (!detail::ReadJson(jsonBytes, isUncompress, record)) return std::nullopt;
  return record;
}

template <class T>
std::optional<T> ReadJsonText(std::string_view json, bool isUncompress = false) {
  return ReadJsonBytes<T>(json, isUncompress);
}

template <class T>
std::optional<T> ReadJsonFile(const std::string& path, bool isUncompress = false) {
  std::optional<Bytes> bytes = ReadAllBytes(path);
  return bytes ? ReadJsonBytes<T>(*bytes, isUncompress) : std::nullopt;
}

void SaveJsonText(std::string_view json, const std::string& savePath, bool isCompress = false);

template <class T>
void SaveJsonObj(const T& record, const std::string& savePath, bool isCompress = false,
                 bool prettyPrint = false) {
  SaveJsonText(ToJson(record, prettyPrint), savePath, isCompress);
}

}  // namespace FileHelper

}  // namespace skiff
