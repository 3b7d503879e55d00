// A source folder's "pack.json".
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "assets/formats/version_config.h"
#include "pack/pack.h"

namespace skiff::Pack {

struct Scrambling {
  void MapJson(JsonFields& fields) { fields("key", key)("offset", offset); }

  int key = 0;
  int offset = 0;
};

struct PackSettings {
  // Each folder's file, where there is one, changes the keys that it has.
  static PackSettings Read(const Folders& sources);

  void MapJson(JsonFields& fields) {
    fields("version", version)("svnVersion", svnVersion)("languages", languages);
    fields("zip", zip)("mini", mini)("scramble", scramble)("versionConfig", versionConfig);
  }

  int version = 1;
  int svnVersion = 0;
  std::vector<std::string> languages;  // that have "Texture_" and "Atlas_" folders of variants
  std::vector<std::string> zip;        // bundles that are ZIP archives on the CDN
  std::vector<std::string> mini;       // bundles that the package leaves out
  std::optional<Scrambling> scramble;  // of the package's bundles
  AssetPipeline::VersionConfig versionConfig;
};

}  // namespace skiff::Pack
