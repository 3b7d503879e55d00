/*
 * Keeps one shared record for each bundle name, made on demand by `Get` and looked up without
 * being made by `Find`. Removing a record drops the table's share alone, so other holders must ask
 * `Holds` whether theirs is still the current one.
 */
#include "assets/loading/bundle_table.h"

namespace skiff::AssetPipeline {

const BundleTable::Record& BundleTable::Get(const std::string& name) {
  // A new name gets a null pointer here, which the next line fills. The returned reference
  // survives a rehash but not the record's removal.
  Record& record = records_[name];
  if (!record) record = std::make_shared<AssetBundleInfo>(name);
  return record;
}

AssetBundleInfo* BundleTable::Find(const std::string& name) const {
  auto found = records_.find(name);
  return found == records_.end() ? nullptr : found->second.get();
}

std::vector<std::string> BundleTable::Names() const {
  std::vector<std::string> names;
  for (const auto& [name, record] : records_) names.push_back(name);
  return names;
}

void BundleTable::Evict(std::string_view ending) {
  // `Names` returns a copy, so removing records does not disturb the loop.
  for (const std::string& name : Names()) {
    if (!name.ends_with(ending)) continue;
    if (AssetBundle* bundle = Find(name)->assetBundle) bundle->Unload(false);
    Remove(name);
  }
}

}  // namespace skiff::AssetPipeline
