#include "assets/update/download_progress.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "assets/loading_display.h"

namespace skiff::AssetPipeline {
namespace {

constexpr const char* kUnits[] = {"B", "KB", "MB", "GB"};

// Small enough for the sum over any manifest to fit.
int64_t Plausible(int64_t size) { return std::clamp<int64_t>(size, 0, int64_t(1) << 36); }

int UnitFor(int64_t bytes) {
  int unit = 0;
  for (; bytes >= 1024 && unit + 1 < std::ssize(kUnits); bytes /= 1024) ++unit;
  return unit;
}

// The shortest form of a number of whole hundredths has at most two decimals.
double InUnit(int64_t bytes, int unit) { return std::round(std::ldexp(bytes, -10 * unit) * 100) / 100; }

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
  int unit = UnitFor(remaining_);
  return fmt::format("{}/{} {}", InUnit(remaining_, unit), InUnit(total_, unit), kUnits[unit]);
}

void DownloadProgress::Show() const {
  LoadingDisplay::Current().ShowUpdateSlider(nullptr, percent(), label());
}

std::string SizeText(int64_t bytes) {
  int unit = UnitFor(bytes);
  return fmt::format("{} {}", InUnit(bytes, unit), kUnits[unit]);
}

}  // namespace skiff::AssetPipeline
