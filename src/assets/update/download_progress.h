// How much of a set of files is still to come, as the loading screen shows it.
#pragma once

#include <cstdint>
#include <string>

namespace skiff::AssetPipeline {

class DownloadProgress {
 public:
  // Sizes come from the CDN; one that makes no sense counts as the nearest that does.
  void Expect(int64_t size);
  void Advance(int64_t size);

  int64_t total() const { return total_; }
  int64_t remaining() const { return remaining_; }

  // 0 when there is nothing to download.
  int percent() const;
  // The remaining size and the total in the former's unit, as in "900/1536 MB".
  std::string label() const;
  void Show() const;

 private:
  int64_t total_ = 0;
  int64_t remaining_ = 0;
};

}  // namespace skiff::AssetPipeline
