// Assets are objects decoded from content files; a file's extension says what it becomes.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/base/bytes.h"
#include "engine/scene/object.h"

namespace skiff {

// Finds the asset that another one refers to by path; null when there is none.
using AssetResolver = std::function<Object*(const std::string& path)>;

struct AssetFile {
  std::string_view path;
  BytesView bytes;
  const AssetResolver& find_asset;
};

// Declares, at namespace scope beside the class, how files with these lower-case extensions are
// decoded. `decode` throws on a damaged file.
struct AssetFormat {
  using Decode = Object& (*)(const AssetFile& file);
  AssetFormat(std::initializer_list<std::string_view> extensions, Decode decode);
};

// What a file of no known format becomes.
class TextAsset : public Object {
 public:
  explicit TextAsset(Bytes bytes) : bytes_(std::move(bytes)) {}

  const Bytes& bytes() const { return bytes_; }

 private:
  Bytes bytes_;
};

// A new asset, named after its file (without folder and extension) unless its format gave it a
// name. A damaged file logs an error that names it and gives null.
Object* DecodeAsset(const AssetFile& file);

// The assets built into the package, in its "resources" folder.
namespace Resources {

// `path` may leave the extension out. Loads once, and again only after the asset was destroyed.
// Null when there is no such file.
Object* Load(const std::string& path);

template <class T>
T* Load(const std::string& path) {
  return dynamic_cast<T*>(Load(path));
}

// Whether `Load` would find a file, without loading it.
bool Exists(const std::string& path);
// Whether they have a folder of that path.
bool IsFolder(const std::string& path);

}  // namespace Resources

}  // namespace skiff
