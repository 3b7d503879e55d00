/*
 * Builds the keys for scripts and patches, and finds the chain of script versions that leads from
 * one version to another.
 */
#include "assets/formats/script_version.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/base/text.h"

namespace skiff::AssetPipeline {

namespace {

constexpr std::string_view kScriptPrefix = "script_";

}  // namespace

std::string ScriptVersion::ScriptKey(int version) {
  return fmt::format("{}{}", kScriptPrefix, version);
}

std::string ScriptVersion::PatchKey(int from, int to) {
  return fmt::format("patch_{}_{}", from, to);
}

std::vector<int> ScriptVersion::Versions() const {
  std::vector<int> versions;
  for (const auto& [key, script] : Scripts) {
    if (!key.starts_with(kScriptPrefix)) continue;
    versions.push_back(ParseInt(key.substr(kScriptPrefix.size())).value_or(0));
  }
  // Sorted as numbers, since as text "script_10" comes before "script_9".
  std::sort(versions.begin(), versions.end());
  return versions;
}

// With versions 1, 3, 5 and 8, going from 3 to 8 gives 3, 5, 8. None if either end is absent or
// both are the same version.
std::optional<std::vector<int>> ScriptVersion::GetPatchList(int curVer, int newVer) const {
  std::vector<int> versions = Versions();
  std::erase_if(versions, [=](int version) { return version < curVer || version > newVer; });
  if (versions.size() < 2 || versions.front() != curVer || versions.back() != newVer) {
    return std::nullopt;
  }
  return versions;
}

}  // namespace skiff::AssetPipeline
