#include "assets/update/download_sink.h"

#include <fmt/core.h>

#include "net/http/error_page.h"

namespace skiff::AssetPipeline {
namespace {

// Most bundles are smaller, and so are hashed and written side by side on the pool while the web
// thread goes on receiving.
constexpr size_t kMostPending = 1 << 20;

}  // namespace

void DownloadSink::Append(BytesView bytes) {
  if (body.empty()) body.reserve(std::clamp<int64_t>(target_.size, 0, kMostPending));
  body.append(bytes);
  length_ += std::ssize(bytes);
  if (target_.path.empty() || body.size() < kMostPending) return;
  Inspect();
  Write(false);
}

void DownloadSink::Finish() {
  Inspect();
  if (target_.md5) md5 = hasher_.Finish();
  // An error page keeps its own failure.
  if (target_.length && length_ != *target_.length && !error_page) {
    throw std::length_error(
        fmt::format("The body has {} bytes instead of {}", length_, *target_.length));
  }
  bool sound = !error_page && md5 == target_.md5.value_or("");
  if (sound && !target_.path.empty()) Write(true);
  file_.reset();
}

void DownloadSink::Inspect() {
  if (!file_) error_page = IsErrorPage(body);
  if (target_.md5) hasher_.Append(body);
}

void DownloadSink::Write(bool commit) {
  try {
    if (!file_) file_.emplace(target_.path);
    file_->Append(body);
    body.clear();
    if (commit) file_->Commit(target_.durability);
  } catch (const std::exception& failure) {
    write_error = failure.what();
    file_.reset();
    throw;
  }
}

}  // namespace skiff::AssetPipeline
