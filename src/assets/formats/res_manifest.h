// The entries of a resource manifest, by bundle name. A launch needs few of a game's many thousand
// entries, so reading only checks and indexes them; each becomes a `ResInfo` when first asked for.
// Main thread only, `const` or not.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "assets/formats/res_info.h"
#include "engine/base/bytes.h"

namespace skiff::AssetPipeline {

class ResManifest {
 public:
  using Map = std::map<std::string, ResInfo, std::less<>>;
  using Packed = std::unordered_map<std::string_view, BytesView>;

  // Reads the count and the entries; `reader` walks over `source`. Throws `FormatError`, which
  // names the entry and the value that refuse the manifest.
  static ResManifest Read(ByteReader& reader, std::shared_ptr<const Bytes> source);
  void Write(ByteWriter& writer) const;

  size_t size() const { return packed_.size() + unpacked_.size(); }
  bool Contains(std::string_view name) const;

  // Null when there is none. An entry keeps its address until it is removed.
  const ResInfo* Find(std::string_view name) const;
  ResInfo* Find(std::string_view name);

  // Adds the entry, or replaces the one of its name.
  void Set(ResInfo entry);
  void Remove(std::string_view name);

  const Map& entries() const;

 private:
  std::shared_ptr<const Bytes> source_;
  // Each entry is in one of these two.
  mutable Packed packed_;
  mutable Map unpacked_;
};

}  // namespace skiff::AssetPipeline
