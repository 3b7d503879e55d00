#include <fmt/core.h>

#include <cstdlib>
#include <filesystem>

#include "assets/formats/res_config.h"
#include "assets/loading/asset_manager.h"
#include "assets/update/asset_update.h"
#include "core/codecs/md5_hashing.h"
#include "core/codecs/zip_lib_utils.h"
#include "engine/base/files.h"
#include "engine/content/bundle_file.h"
#include "engine/engine.h"
#include "figures/figure.h"

namespace skiff::AssetPipeline {
namespace {

std::string BundleName(int number) { return fmt::format("config/item_table_{}", number); }
std::string AssetPath(int number) { return fmt::format("Config/item_table_{}.txt", number); }

// Each entry has both digests and, on average, two dependencies.
Bytes LargeManifest() {
  constexpr int kEntries = 50'000;
  ResConfig config;
  for (int i = 0; i < kEntries; ++i) {
    std::string name = BundleName(i);
    ResInfo entry{name, uint32_t(i) * 2654435761u, MD5Hashing::HashString(name + "#")};
    entry.MD5 = MD5Hashing::HashBytes(name);
    entry.size = entry.CRC % 500'000;
    for (int k = 0; k < i % 5; ++k) entry.Dependencies.push_back(BundleName((entry.CRC >> k) % i));
    config.Manifest.Set(std::move(entry));
  }
  return config.ToBytes();
}

const Figure kManifest("manifest of 50,000 entries: read / inflation alone", AtMost(1.5), [] {
  Bytes file = LargeManifest();
  return TimeRatio([&] { Use(ResConfig::ReadFile(file)); },
                   [&] { Use(ZipLibUtils::Uncompress(file)); });
});

// The seconds from asking for that many bundles to the last answer, in a fresh engine.
double SecondsToLoad(const std::string& folder, int count) {
  EngineOptions options;
  options.host.package_folder = folder;
  options.host.persistent_folder = folder + "/data";
  options.log_output = [](LogType, std::string_view, std::string_view) {};
  Engine engine(options);
  AssetManager::CreateInstance();
  AssetUpdate::CreateInstance();
  bool ready = false;
  AssetUpdate::Instance()->StartCheckOutGameRes([&](bool) { ready = true; });
  while (!ready) engine.Step();

  return SecondsOf([&] {
    int loaded = 0;
    for (int i = 0; i < count; ++i) {
      AssetManager::Instance()->LoadAssetAsync(
          AssetPath(i), [&](Object*) { ++loaded; }, std::abort, nullptr, float(87 + i % 15));
    }
    while (loaded < count) engine.Step();
  });
}

const Figure kQueue("queued loads: 20,000 / 2,000", AtMost(12), [] {
  constexpr int kMany = 20'000;
  std::string folder = std::filesystem::temp_directory_path() / "skiff-bench-XXXXXX";
  if (!mkdtemp(folder.data())) throw std::runtime_error("cannot make a temporary folder");
  ResConfig manifest;
  for (int i = 0; i < kMany; ++i) {
    ResInfo entry{.bundleName = BundleName(i), .isPackageRes = true};
    ReplaceFile(entry.GetABPath(folder + "/gameres"), PackBundle({{AssetPath(i), "text"}}),
                Durability::AtNextFlush);
    manifest.Manifest.Set(std::move(entry));
  }
  ReplaceFile(folder + "/resConfig.jz", manifest.ToBytes());

  // Ten short runs against each long one, so that both meet the same share of the machine's noise.
  double few = 0, many = 0;
  for (int round = 0; round < 3; ++round) {
    for (int i = 0; i < 10; ++i) few += SecondsToLoad(folder, kMany / 10) / 10;
    many += SecondsToLoad(folder, kMany);
  }
  std::filesystem::remove_all(folder);
  return many / few;
});

}  // namespace
}  // namespace skiff::AssetPipeline
