// A bundle being read and unpacked on a pool thread. Dropping the creation abandons it.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/content/asset_bundle.h"

namespace skiff {

class BundleCreation {
 public:
  static BundleCreation FromFile(const std::string& path);
  static BundleCreation FromMemory(Bytes bytes);

  bool done() const;
  // From 0 to 1.
  float progress() const;

  // Waits until it is done. A failure is logged, and gives null. Call it once.
  AssetBundle* Take();

 private:
  struct Work;

  BundleCreation(std::string source, std::function<Bytes()> read);

  std::string source_;
  std::shared_ptr<Work> work_;
};

}  // namespace skiff
