// Which asset goes into which bundle, and which bundles need which.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/content/bundle_file.h"
#include "pack/source_files.h"

namespace skiff::Pack {

struct BundlePlan {
  struct Bundle {
    std::vector<BundledFile> files;
    std::set<std::string> dependencies;
  };

  // Throws for an asset that the loader could not find or tell from another, and for a cycle.
  static BundlePlan For(Files assets, const std::vector<std::string>& languages);

  std::map<std::string, Bundle> bundles;
  // The paths that are referred to but are no assets, each with an asset that refers to it.
  std::map<std::string, std::string> outside_references;
};

}  // namespace skiff::Pack
