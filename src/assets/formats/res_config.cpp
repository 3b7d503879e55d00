/*
 * Converts the resource manifest between its binary form and memory, and answers questions about
 * bundle dependencies. `ReadFile` and `ToBytes` go through the same fields in the same order, with
 * the entries last, so a change to one needs the same change in the other. The dependency queries
 * look names up in the manifest, which unpacks an entry at its first lookup, even through a const
 * config.
 */
#include "assets/formats/res_config.h"

#include <fmt/core.h>

#include <unordered_set>

#include "core/codecs/zip_lib_utils.h"
#include "core/files/file_helper.h"
#include "core/log/game_debug.h"
#include "engine/base/text.h"

namespace skiff::AssetPipeline {

namespace {

constexpr std::string_view kHeader = "ver1";

// The roads through a dependency graph can double with each of its layers. After this many steps
// the walk passes over the bundles that it has listed already.
constexpr size_t kMostStepsWithRepeats = 4096;

struct AsJson {
  void MapJson(JsonFields& fields) {
    fields("Version", config.Version)("svnVersion", config.svnVersion);
    fields("lz4CRC", config.lz4CRC)("lzmaCRC", config.lzmaCRC)("BuildTime", config.BuildTime);
    fields("compressType", config.compressType)("TotalFileSize", config.TotalFileSize);
    fields("isMiniRes", config.isMiniRes)("Manifest", config.Manifest.entries());
  }

  const ResConfig& config;
};

// Searches depth-first from `start`. `reached` keeps an entry from being queued twice, so the
// search also ends on cycles that do not include `start`: where A needs B, and B and C need each
// other, the answer is false for A and true for B. Comparing pointers works because entries keep
// their address.
bool ReachesItself(const ResManifest& manifest, const ResInfo& start) {
  std::unordered_set<const ResInfo*> reached;
  std::vector<const ResInfo*> unvisited = {&start};
  while (!unvisited.empty()) {
    const ResInfo* entry = unvisited.back();
    unvisited.pop_back();
    for (const std::string& name : entry->Dependencies) {
      const ResInfo* dependency = manifest.Find(name);
      if (dependency == &start) return true;
      if (dependency && reached.insert(dependency).second) unvisited.push_back(dependency);
    }
  }
  return false;
}

}  // namespace

ResConfig ResConfig::ReadFile(BytesView bytes, bool isCompress) {
  std::string_view part = "the file";
  try {
    // Shared, because the manifest indexes its entries as views into these bytes and has to keep
    // them alive until they are unpacked.
    auto source = std::make_shared<const Bytes>(isCompress ? Inflate(bytes, DeflateWrapper::Zlib)
                                                           : Bytes(bytes));
    ByteReader reader(*source);
    ResConfig config;
    auto read = [&](std::string_view field, auto& value) {
      part = field;
      // The declared type of the field decides how many bytes are read, so changing a member's
      // type in `ResConfig` changes the file format.
      value = reader.Read<std::remove_reference_t<decltype(value)>>();
    };
    part = "the header";
    reader.ReadText();  // any header will do
    read("Version", config.Version);
    read("svnVersion", config.svnVersion);
    read("lz4CRC", config.lz4CRC);
    read("lzmaCRC", config.lzmaCRC);
    read("BuildTime", config.BuildTime);
    read("compressType", config.compressType);
    read("TotalFileSize", config.TotalFileSize);
    uint8_t mini = 0;
    read("isMiniRes", mini);
    config.isMiniRes = mini != 0;
    // Empty from here on: the manifest's reader names the entry at fault itself, and its error
    // passes through without a prefix.
    part = {};
    config.Manifest = ResManifest::Read(reader, source);
    return config;
  } catch (const FormatError& refusal) {
    if (part.empty()) throw;
    throw FormatError(fmt::format("{}: {}", part, refusal.what()));
  }
}

Bytes ResConfig::ToBytes(bool compress) const {
  ByteWriter writer;
  writer.WriteText(kHeader);
  writer.Write<int32_t>(Version);
  writer.Write<int32_t>(svnVersion);
  writer.Write<uint32_t>(lz4CRC);
  writer.Write<uint32_t>(lzmaCRC);
  writer.Write<int64_t>(BuildTime);
  writer.Write<CompressType>(compressType);
  writer.Write<int64_t>(TotalFileSize);
  writer.Write<uint8_t>(isMiniRes);
  Manifest.Write(writer);
  return compress ? ZipLibUtils::Compress(writer.bytes()) : std::move(writer.bytes());
}

void ResConfig::SaveFile(const std::string& path, bool compress) const {
  FileHelper::WriteAllBytes(path, ToBytes(compress));
}

void ResConfig::SaveJson(const std::string& path) const {
  FileHelper::SaveJsonObj(AsJson{*this}, path, false, true);
}

std::string ResConfig::GetRemoteFile(int version) {
  return fmt::format("resConfig_{}.jz", version);
}

std::string ResConfig::ToFileName() const { return fmt::format("resConfig_{}.json", Version); }

// Walks the graph in post-order, listing a bundle once its own dependencies are done. If A needs B
// and C, and both need D, the result for A is D, B, D, C. The starting bundle is not listed; an
// unknown one gives an empty list.
std::vector<std::string> ResConfig::GetAllDependencies(std::string_view name) const {
  const ResInfo* start = GetResInfo(name);
  if (!start || start->Dependencies.empty()) return {};

  // A manifest may be any number of layers deep, so the walk keeps a stack of its own.
  struct Visit {
    const ResInfo* entry;
    size_t next = 0;
  };
  std::vector<Visit> road = {{start}};
  std::unordered_set<std::string_view> on_road = {start->bundleName};
  // These views point into the manifest's entries and not into `list`, whose strings may move as
  // it grows.
  std::unordered_set<std::string_view> listed;
  std::vector<std::string> list;
  auto append = [&](const std::string& bundle) {
    list.push_back(bundle);
    listed.insert(bundle);
  };

  bool cycle_logged = false;
  for (size_t steps = 0;;) {
    // Refers to the manifest's entry rather than to the `Visit`, so it outlasts the pushes and
    // pops below.
    const ResInfo& entry = *road.back().entry;
    if (road.back().next == entry.Dependencies.size()) {
      if (&entry == start) return list;
      append(entry.bundleName);
      on_road.erase(entry.bundleName);
      road.pop_back();
      continue;
    }
    const std::string& dependency = entry.Dependencies[road.back().next++];
    // Past the limit a listed bundle is not entered again, which bounds the rest of the walk by
    // the size of the graph.
    if (++steps > kMostStepsWithRepeats && listed.contains(dependency)) continue;
    if (on_road.contains(dependency)) {
      // Only the first cycle of a call is logged; later ones are cut silently.
      if (std::exchange(cycle_logged, true)) continue;
      GameDebug::LogError(
          fmt::format("Dependency cycle: {} needs {}", entry.bundleName, dependency));
    } else if (const ResInfo* next = GetResInfo(dependency)) {
      road.push_back({next});
      on_road.insert(dependency);
    } else {
      // A name that the manifest lacks is still listed, as a bundle without dependencies.
      append(dependency);
    }
  }
}

std::optional<std::vector<std::string>> ResConfig::GetDirectDependencies(
    std::string_view name) const {
  const ResInfo* entry = GetResInfo(name);
  // None means an unknown bundle; a known one without dependencies gives an empty list.
  return entry ? std::optional(entry->Dependencies) : std::nullopt;
}

void ResConfig::CheckAssetBundleName() const {
  for (const auto& [name, entry] : Manifest.entries()) {
    if (Contains(name, " ")) GameDebug::LogError("AssetBundleName Contains Empty String " + name);
  }
}

void ResConfig::CheckSelfDependencies() const {
  for (const auto& [name, entry] : Manifest.entries()) {
    if (ReachesItself(Manifest, entry)) GameDebug::LogError("Assetbundle ref Error " + name);
  }
}

ResGroup ResConfig::GetResGroupFromBundleName(std::string_view name) {
  if (!Contains(name, "/")) return ResGroup::None;
  for (const auto& [group_name, group] : kResGroups) {
    // The first match in the order of `kResGroups` wins, which matters if one group's name begins
    // another's. Only the group's name is lowered, so a bundle name with capitals in that place
    // does not match.
    if (name.starts_with(ToLower(group_name))) return group;
  }
  return ResGroup::None;
}

}  // namespace skiff::AssetPipeline
