#include "assets/formats/res_manifest.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "engine/base/files.h"
#include "engine/content/bundle_file.h"

namespace skiff::AssetPipeline {

namespace {

// Three empty texts, the numbers, the two flags and the count of dependencies.
constexpr size_t kLeastEntrySize = 3 + 4 + 4 + 8 + 2 + 4;
// Each step names a folder or file of its own: the sweep of stale bundles finds an entry again by
// the path of its file, so "a//b" or "a/./b" would be downloaded only to be swept away.
bool HasEmptyStep(std::string_view name) {
  for (size_t begin = 0;; ++begin) {
    size_t end = std::min(name.find('/', begin), name.size());
    std::string_view step = name.substr(begin, end - begin);
    if (step.empty() || step == ".") return true;
    if (end == name.size()) return false;
    begin = end;
  }
}

// An entry as the file has it, with texts that point into the file's bytes.
struct PackedEntry {
  // `field` follows the reading, so that a refusal can name the field that it is about.
  void Read(ByteReader& reader, std::string_view& field) {
    field = "bundleName";
    name = reader.ReadText();
    field = "CRC";
    crc = reader.Read<uint32_t>();
    field = "Hash";
    hash = reader.ReadText();
    field = "remoteZipType";
    remote_type = reader.Read<CompressType>();
    field = "MD5";
    md5 = reader.ReadText();
    field = "size";
    size = reader.Read<int64_t>();
    field = "isPackageRes";
    packaged = reader.Read<uint8_t>() != 0;
    field = "preload";
    preload = reader.Read<uint8_t>() != 0;
    field = "Dependencies";
    dependency_count = reader.ReadCount();
  }

  std::string_view name;
  uint32_t crc = 0;
  std::string_view hash;
  CompressType remote_type{};
  std::string_view md5;
  int64_t size = 0;
  bool packaged = false;
  bool preload = false;
  size_t dependency_count = 0;  // their names follow
};

ResInfo Unpack(BytesView bytes) {
  ByteReader reader(bytes);
  std::string_view field;
  PackedEntry packed;
  packed.Read(reader, field);
  ResInfo entry{std::string(packed.name), packed.crc,  std::string(packed.hash), packed.remote_type,
                std::string(packed.md5),  packed.size, packed.packaged,          packed.preload};
  entry.Dependencies.resize(packed.dependency_count);
  for (std::string& dependency : entry.Dependencies) dependency = reader.ReadText();
  return entry;
}

// The name as written, in quotes, with whatever would not print escaped.
std::string Quoted(std::string_view name) { return fmt::format("{:?}", name); }

// Checks and indexes the entry at `index`, or says what refuses it: the field, and the value as
// written. A bundle is named by its index while its name is what is wrong.
void ReadEntry(ByteReader& reader, size_t index, ResManifest::Packed& packed) {
  ByteReader at_entry = reader;
  PackedEntry entry;
  std::string_view field;
  auto refuse = [&](std::string_view why) {
    throw FormatError(field == "bundleName"
                          ? fmt::format("the bundle at index {}{}", index, why)
                          : fmt::format("the bundle {}{}", Quoted(entry.name), why));
  };
  auto refuse_name = [&](std::string_view why) {
    field = "bundleName";
    refuse(fmt::format(", {}, {}", Quoted(entry.name), why));
  };
  try {
    entry.Read(reader, field);
    for (size_t i = 0; i < entry.dependency_count; ++i) reader.ReadText();
  } catch (const FormatError& failure) {
    refuse(fmt::format(": its {}: {}", field, failure.what()));
  }

  if (!StaysInside(entry.name)) refuse_name("would lie outside its folder");
  if (HasEmptyStep(entry.name)) refuse_name("has an empty step");
  // Also keeps the sizes of a whole manifest from adding up to more than an int64 holds.
  if (entry.size < 0 || entry.size > kLargestBundle) {
    refuse(fmt::format(" has an impossible size: {} bytes, where a bundle's file has 0 to {}",
                       entry.size, kLargestBundle));
  }
  BytesView bytes = at_entry.Take(at_entry.remaining() - reader.remaining());
  if (!packed.emplace(entry.name, bytes).second) refuse_name("is listed twice");
}

}  // namespace

ResManifest ResManifest::Read(ByteReader& reader, std::shared_ptr<const Bytes> source) {
  ResManifest manifest;
  size_t count = 0;
  try {
    count = reader.ReadCount(kLeastEntrySize);
  } catch (const FormatError& failure) {
    throw FormatError(std::string("the count of bundles: ") + failure.what());
  }
  manifest.packed_.reserve(count);
  for (size_t index = 0; index < count; ++index) ReadEntry(reader, index, manifest.packed_);
  manifest.source_ = std::move(source);
  return manifest;
}

void ResManifest::Write(ByteWriter& writer) const {
  writer.Write<int32_t>(int32_t(size()));
  for (const auto& [name, entry] : entries()) {
    writer.WriteText(name);
    writer.Write<uint32_t>(entry.CRC);
    writer.WriteText(entry.Hash);
    writer.Write<CompressType>(entry.remoteZipType);
    writer.WriteText(entry.MD5);
    writer.Write<int64_t>(entry.size);
    writer.Write<uint8_t>(entry.isPackageRes);
    writer.Write<uint8_t>(entry.preload);
    writer.Write<int32_t>(int32_t(entry.Dependencies.size()));
    for (const std::string& dependency : entry.Dependencies) writer.WriteText(dependency);
  }
}

bool ResManifest::Contains(std::string_view name) const {
  return packed_.contains(name) || unpacked_.contains(name);
}

const ResInfo* ResManifest::Find(std::string_view name) const {
  if (auto packed = packed_.extract(name)) {
    return &unpacked_.emplace(name, Unpack(packed.mapped())).first->second;
  }
  auto found = unpacked_.find(name);
  return found == unpacked_.end() ? nullptr : &found->second;
}

ResInfo* ResManifest::Find(std::string_view name) {
  return const_cast<ResInfo*>(std::as_const(*this).Find(name));
}

void ResManifest::Set(ResInfo entry) {
  packed_.erase(entry.bundleName);
  ResInfo& place = unpacked_[entry.bundleName];
  place = std::move(entry);
}

void ResManifest::Remove(std::string_view name) {
  packed_.erase(name);
  if (auto found = unpacked_.find(name); found != unpacked_.end()) unpacked_.erase(found);
}

const ResManifest::Map& ResManifest::entries() const {
  if (!packed_.empty()) {
    for (const auto& [name, bytes] : packed_) unpacked_.emplace(name, Unpack(bytes));
    packed_.clear();
  }
  return unpacked_;
}

}  // namespace skiff::AssetPipeline
