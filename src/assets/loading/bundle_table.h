// The loader's records, by bundle name. A load in flight shares its records, so one that leaves the
// table meanwhile stays safe to use.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "assets/loading/asset_bundle_info.h"

namespace skiff::AssetPipeline {

class BundleTable {
 public:
  using Record = std::shared_ptr<AssetBundleInfo>;

  // Makes an idle record on first use.
  const Record& Get(const std::string& name);
  // Null when there is none.
  AssetBundleInfo* Find(const std::string& name) const;
  bool Holds(const AssetBundleInfo& record) const { return Find(record.bundleName) == &record; }
  std::vector<std::string> Names() const;

  void Reserve(size_t count) { records_.reserve(count); }
  void Remove(const std::string& name) { records_.erase(name); }
  // Unloads and removes the bundles whose names end so, whoever uses them. Their assets stay.
  void Evict(std::string_view ending);

 private:
  std::unordered_map<std::string, Record> records_;
};

}  // namespace skiff::AssetPipeline
