// One extraction of a ZIP archive, shared between the pool thread that runs it and `ZipManager`.
#pragma once

#include <atomic>
#include <optional>
#include <string>

#include "engine/base/bytes.h"

namespace skiff::AssetPipeline {

class ZipProxy {
 public:
  // While this is on, each poll logs how far its tasks have come. Main thread only.
  static bool& LogMessage();

  // With `data`, `zip_file` is only the archive's name.
  ZipProxy(std::string zip_file, std::string out_folder, std::optional<Bytes> data);

  // Stops at the first entry that fails, leaving those before it. Never throws.
  void Run();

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
  std::optional<Bytes> data_;
  std::optional<std::string> error_;
  std::atomic<int64_t> total_count_ = 0;
  std::atomic<int64_t> completed_count_ = 0;
  std::atomic<bool> done_ = false;
};

}  // namespace skiff::AssetPipeline
