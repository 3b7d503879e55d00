#include <fmt/core.h>

#include <unistd.h>

#include <filesystem>

#include "core/codecs/zip_lib_utils.h"
#include "core/codecs/zip_reader.h"
#include "engine/base/files.h"
#include "figures/figure.h"

namespace skiff {
namespace {

namespace fs = std::filesystem;

constexpr int kEntries = 1'000;

// Counting the entries before libzip reads them should cost little beside that reading.
double OpeningWithinTheLimit() {
  fs::path folder = fs::temp_directory_path() / fmt::format("skiff-bench-zip-{}", getpid());
  for (int i = 0; i < kEntries; ++i) {
    ReplaceFile(folder / "in" / fmt::format("entry_{}", i), "x", Durability::AtNextFlush);
  }
  std::string archive = folder / "archive.zip";
  ZipLibUtils::ZipFileDirectory(folder / "in", archive);
  double ratio = TimeRatio([&] { Use(ZipReader::OpenFile(archive, {}, kEntries).count()); },
                           [&] { Use(ZipReader::OpenFile(archive).count()); });
  fs::remove_all(folder);
  return ratio;
}

const Figure kOpening("ZIP archive of 1,000 entries: opening within 1,000 / without a limit",
                      AtMost(1.2), OpeningWithinTheLimit);

}  // namespace
}  // namespace skiff
