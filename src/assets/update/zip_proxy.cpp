/*
 * Unpacks one archive into a folder on a pool thread while other threads follow it through
 * atomics. `Run` hands the work to `ExtractAll`, keeps the text of an exception in `error_` and
 * sets `done_` last, so whoever sees `done_` may read the error. `Stop` only raises a flag, which
 * the reader is given and the loop looks at before each entry.
 */
#include "assets/update/zip_proxy.h"

#include <fmt/core.h>

#include "core/codecs/zip_reader.h"
#include "engine/base/slot.h"

namespace skiff::AssetPipeline {
namespace {

// Before anything is written: no entry gives more than the size that the archive states for it,
// and the reader has refused an archive of too many entries.
void CheckSize(const ZipReader& archive, const ZipLimits& limits) {
  uint64_t left = limits.bytes;
  for (size_t index = 0; index < archive.count(); ++index) {
    uint64_t size = archive.At(index).size;
    // Taking from what is left, rather than adding up, cannot overflow: with a limit of 100, sizes
    // 60 and 50 leave 40 and then fail.
    if (size > left) {
      throw FormatError(fmt::format("the archive holds more than {} bytes", limits.bytes));
    }
    left -= size;
  }
}

}  // namespace

bool& ZipProxy::LogMessage() {
  struct Trace {
    bool on = false;
  };
  return Slot<Trace>().on;
}

ZipProxy::ZipProxy(std::string zip_file, std::string out_folder, std::optional<Bytes> data,
                   ZipLimits limits)
    : zip_file_(std::move(zip_file)),
      out_folder_(std::move(out_folder)),
      limits_(limits),
      data_(std::move(data)) {}

void ZipProxy::Run() {
  try {
    ExtractAll();
  } catch (const std::exception& failure) {
    error_ = failure.what();
  }
  // The reader over these bytes ended with `ExtractAll`, and a holder may keep the task long after
  // its run.
  data_.reset();
  done_ = true;
}

void ZipProxy::ExtractAll() {
  auto most = uint64_t(limits_.entries);
  ZipReader archive = data_ ? ZipReader::OpenBytes(*data_, {}, most, &stopping_)
                            : ZipReader::OpenFile(zip_file_, {}, most, &stopping_);
  total_count_ = archive.count();
  CheckSize(archive, limits_);
  for (size_t index = 0; index < archive.count(); ++index) {
    if (stopping_) throw std::runtime_error("The extraction was stopped");
    ZipReader::Entry entry = archive.At(index);
    if (!entry.is_folder()) archive.Extract(entry, out_folder_);
    // Folders count although nothing is written for them, so that a full run reaches 1.
    ++completed_count_;
  }
}

float ZipProxy::Progress() const {
  int64_t total = total_count_;
  // The total is 0 until the archive is open.
  return total > 0 ? float(completed_count_) / total : 0;
}

}  // namespace skiff::AssetPipeline
