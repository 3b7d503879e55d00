// One extraction of a ZIP archive, shared between the pool thread that runs it and `ZipManager`.
#pragma once

#include <atomic>
#include <optional>
#include <string>

#include "engine/base/bytes.h"
#include "engine/content/bundle_file.h"

namespace skiff::AssetPipeline {

// What one archive may unpack to. The data of a bundle comes from the CDN, and its digest from the
// same place.
struct ZipLimits {
  int64_t bytes = kLargestBundle;  // of all its files together
  int64_t entries = 1000;          // folders included
};

class ZipProxy {
 public:
  // While this is on, each poll logs how far its tasks have come. Main thread only.
  static bool& LogMessage();

  // With `data`, `zip_file` is only the archive's name.
  ZipProxy(std::string zip_file, std::string out_folder, std::optional<Bytes> data,
           ZipLimits limits = {});

  // Stops at the first entry that fails, leaving those before it. An archive beyond the limits is
  // refused before anything is written. Never throws.
  void Run();
  // Makes a run that is under way end soon, as failed. Any thread.
  void Stop() { stopping_ = true; }

  const std::string& ZipFile() const { return zip_file_; }
  bool IsDone() const { return done_; }
  bool IsError() const { return done_ && error_; }
  // Only when `IsError`.
  const std::string& error() const { return *error_; }

  // Of entries, folders included.
  int64_t total_count() const { return total_count_; }
  float Progress() const;

 private:
  void ExtractAll();

  const std::string zip_file_;
  const std::string out_folder_;
  const ZipLimits limits_;
  std::optional<Bytes> data_;
  std::optional<std::string> error_;
  std::atomic<int64_t> total_count_ = 0;
  std::atomic<int64_t> completed_count_ = 0;
  std::atomic<bool> done_ = false;
  std::atomic<bool> stopping_ = false;
};

}  // namespace skiff::AssetPipeline
