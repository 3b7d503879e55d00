#include "assets/update/download_progress.h"

#include <algorithm>

#include "assets/loading_display.h"
#include "core/text/string_helper.h"

namespace skiff::AssetPipeline {
namespace {

// Small enough for the sum over any manifest to fit.
int64_t Plausible(int64_t size) { return std::clamp<int64_t>(size, 0, int64_t(1) << 36); }

}  // namespace

void DownloadProgress::Expect(int64_t size) {
  total_ += Plausible(size);
  remaining_ += Plausible(size);
}

void DownloadProgress::Advance(int64_t size) {
  remaining_ = std::max<int64_t>(0, remaining_ - Plausible(size));
}

int DownloadProgress::percent() const {
  return total_ > 0 ? int(100.0 * (total_ - remaining_) / total_) : 0;
}

std::string DownloadProgress::label() const {
  return StringHelper::FormatByteShare(remaining_, total_);
}

void DownloadProgress::Show() const {
  LoadingDisplay::Current().ShowUpdateSlider(nullptr, percent(), label());
}

}  // namespace skiff::AssetPipeline
