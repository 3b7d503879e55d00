/*
 * Builds one version of the content in memory: it reads the settings, plans the bundles, packs
 * each one and enters it in the manifest, then gathers the scripts. A bundle's packed bytes must
 * be stored before its entry is finished, because RemoteFile looks them up by name to make the
 * file that the CDN serves. The build stamp is a hash of names and bytes, so it follows the files
 * and not a clock.
 */
#include "pack/content.h"

#include <fmt/core.h>

#include "core/codecs/crc32_hashing.h"
#include "core/codecs/md5_hashing.h"
#include "engine/base/text.h"
#include "engine/content/bundle_file.h"
#include "pack/bundle_plan.h"
#include "pack/zip_writer.h"

namespace skiff::Pack {

namespace {

using namespace AssetPipeline;

void RequireBundles(const BundlePlan& plan, const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    if (plan.bundles.contains(name)) continue;
    throw std::invalid_argument("pack.json names the bundle " + name + ", which no asset is in");
  }
}

void AddBundle(Content& content, const std::string& name, const BundlePlan::Bundle& bundle) {
  const Bytes& file = content.bundles[name] = PackBundle(bundle.files);
  ResInfo entry{name, CRC32Hashing::HashBytes(file), MD5Hashing::HashString(file)};
  entry.Dependencies.assign(bundle.dependencies.begin(), bundle.dependencies.end());
  const std::vector<std::string>& zipped = content.settings.zip;
  if (std::find(zipped.begin(), zipped.end(), name) != zipped.end()) {
    entry.remoteZipType = CompressType::CustomZip;
  }
  // RemoteFile goes by the entry's zip type, which therefore has to be set by now.
  Bytes remote = content.RemoteFile(entry);
  // The player refuses a manifest that lists a larger one.
  if (std::ssize(remote) > kLargestBundle) {
    throw std::length_error(
        fmt::format("the bundle {} makes a file of {} bytes, and a bundle's has {} at most", name,
                    remote.size(), kLargestBundle));
  }
  // MD5 and size describe the file as downloaded, so for a zipped bundle they are the archive's,
  // while the two hashes given to the entry at first are of the unzipped bundle.
  entry.MD5 = MD5Hashing::HashBytes(remote);
  entry.size = int64_t(remote.size());
  content.manifest.TotalFileSize += entry.size;
  content.manifest.Manifest.Set(std::move(entry));
}

}  // namespace

Content Content::Build(const Folders& sources) {
  Content content{PackSettings::Read(sources)};
  const PackSettings& settings = content.settings;

  BundlePlan plan = BundlePlan::For(ReadOverlay(sources, "assets"), settings.languages);
  // Checking the names before packing makes a misspelt one in pack.json fail early.
  RequireBundles(plan, settings.zip);
  RequireBundles(plan, settings.mini);
  for (const auto& [name, bundle] : plan.bundles) AddBundle(content, name, bundle);
  content.outside_references = std::move(plan.outside_references);
  content.manifest.Version = settings.version;
  content.manifest.svnVersion = settings.svnVersion;
  // Only the bundles count here, so a change in the scripts alone leaves this stamp as it was.
  // MakePackage later puts in one that covers the whole package.
  content.manifest.BuildTime = BuildStamp(content.bundles);

  content.scripts.scriptVersion = settings.version;
  for (const auto& [name, script] : ReadOverlay(sources, "scripts")) {
    if (LuaScript::IsScriptName(name)) content.scripts.Add(name, script);
  }
  return content;
}

Bytes Content::RemoteFile(const ResInfo& entry) const {
  const Bytes& bundle = bundles.at(entry.bundleName);
  if (entry.remoteZipType != CompressType::CustomZip) return bundle;
  // The client unpacks the archive into the bundle's own folder.
  return Zip(std::string(FileName(entry.GetABPath(""))), bundle);
}

int64_t BuildStamp(const Files& files) {
  MD5Hashing::Hasher hasher;
  for (const auto& [name, bytes] : files) {
    // The name and length mark where each file begins. Without them, moving a byte from the end of
    // one file to the start of the next would give the same hash.
    hasher.Append(fmt::format("{}:{}:", name, bytes.size()));
    hasher.Append(bytes);
  }
  // 15 hexadecimal digits make 60 bits, which fit in int64_t; with a sixteenth the number could be
  // too large and stoll would throw.
  return std::stoll(hasher.Finish().substr(0, 15), nullptr, 16);
}

}  // namespace skiff::Pack
